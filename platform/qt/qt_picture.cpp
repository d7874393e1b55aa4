#include "platform/qt/qt_picture.h"

#include <QImageReader>

#include "platform/qt/qt_text.h"

namespace vclqt {

namespace {

// Only Windows bitmap content is read, whatever the name says: a PNG or JPEG named ".bmp" is
// no picture, as the bitmap object the picture files are made for would not load it either. The
// bitmap reader is built into QtGui, so no image plugin is loaded.
QImage ReadImage(const std::string& path) {
    if (path.empty()) return {};
    QImageReader reader(ToQ(path), QByteArrayLiteral("bmp"));
    reader.setAutoDetectImageFormat(false);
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
