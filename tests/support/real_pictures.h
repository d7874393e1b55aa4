// Scripted services that load the picture files for real, through the Qt platform's loader.
#pragma once

#include <memory>
#include <string>

#include "platform/qt/qt_picture.h"
#include "platform/testing/scripted_services.h"

class RealPictureServices : public vcl::testing::ScriptedServices {
  public:
    std::shared_ptr<const vcl::Picture> LoadPicture(const std::string& path) override {
        return vclqt::LoadPictureFile(path);
    }
};
