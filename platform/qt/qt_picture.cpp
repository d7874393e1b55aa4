#include "platform/qt/qt_picture.h"

#include <QFileInfo>
#include <QImageReader>

#include "platform/qt/qt_text.h"

namespace vclqt {

namespace {

QImage ReadImage(const std::string& path) {
    if (path.empty()) return {};
    // The name's suffix picks the reader first: Qt's own readers (a bitmap among them) then need
    // no image plugin loaded. Only when that gives no image does the content decide.
    const QString name = ToQ(path);
    QImageReader by_suffix(name, QFileInfo(name).suffix().toLower().toLatin1());
    by_suffix.setAutoDetectImageFormat(false);
    QImage image = by_suffix.read();
    if (!image.isNull()) return image;
    QImageReader by_content(name);
    return by_content.read();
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
