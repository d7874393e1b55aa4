#include "platform/qt/qt_picture.h"

#include <QImageReader>

#include "platform/qt/qt_text.h"

namespace vclqt {

namespace {

QImage ReadImage(const std::string& path) {
    if (path.empty()) return {};
    // The name's suffix picks the reader first (a bitmap needs no image plugin); the content
    // decides only when that fails.
    QImageReader reader(ToQ(path));
    return reader.read();
}

}  // namespace

std::shared_ptr<const vcl::Picture> LoadPictureFile(const std::string& path) {
    QImage image = ReadImage(path);
    if (image.isNull()) return nullptr;
    auto picture = std::make_shared<vcl::Picture>();
    picture->source = path;
    picture->width = image.width();
    picture->height = image.height();
    picture->native = std::make_shared<QImage>(std::move(image));
    return picture;
}

QImage PictureImage(const vcl::Picture& picture) {
    if (picture.native) return *static_cast<const QImage*>(picture.native.get());
    return ReadImage(picture.source);
}

}  // namespace vclqt
