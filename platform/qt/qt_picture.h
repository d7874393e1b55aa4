// Pictures as Qt images: loading a bitmap file or resource, and the image behind a model picture.
#pragma once

#include <QImage>
#include <memory>
#include <string>

#include "platform/picture.h"

namespace vclqt {

// Loads a Windows bitmap file (or a ":/" resource holding one). Null when it is missing or its
// content is not a bitmap, whatever its name's suffix. The picture's native object is a
// std::shared_ptr<QImage>.
std::shared_ptr<const vcl::Picture> LoadPictureFile(const std::string& path);

// The image of a picture: its native QImage, else the image loaded from its source (null image
// when that fails).
QImage PictureImage(const vcl::Picture& picture);

}  // namespace vclqt
