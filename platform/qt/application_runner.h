// The Qt application of a program: creates the QApplication with the program's fonts, Japanese
// texts for Qt's own dialogs and the style, and runs the message loop until the program ended.
#pragma once

#include <QApplication>
#include <QTranslator>
#include <initializer_list>
#include <memory>

#include "platform/application.h"

namespace vclqt {

// Applies the platform's settings to an existing QApplication: font substitutions, the default
// font, Qt's Japanese translation and the style. Tests call it on their own QApplication.
void InitQtPlatform(QApplication& app);

class QtApplicationRunner {
  public:
    // `argc`/`argv` as main() got them; Qt removes its own options from them.
    QtApplicationRunner(int& argc, char** argv);
    ~QtApplicationRunner();

    // Names the program to the desktop: the desktop entry its windows belong to (without
    // ".desktop") and the icon files (resources or paths, one per size) of every window.
    void SetDesktopIdentity(const char* desktop_file_name,
                            std::initializer_list<const char*> icon_files);

    // Runs the message loop until `app` is terminated; returns the exit code.
    int Run(const vcl::Application& app);

  private:
    std::unique_ptr<QApplication> qapp_;
};

}  // namespace vclqt
