/*
 * Carries the platform printer's calls onto a QPrinter through a QPainter that lives only between
 * BeginDoc and EndDoc, or until destruction. Drawing calls made while no painter exists do
 * nothing. Font, pen and brush are kept in members, so they may be set before a job begins: the
 * font is handed to the painter at BeginDoc, and the pen and brush on each drawing call. The file
 * names for printing to a file come from OutputFileNames, proposed before a setup dialog and
 * renewed for each job.
 */
#include "platform/qt/qt_printer.h"

#include <QFontMetrics>
#include <QPaintEngine>

#include "platform/qt/qt_fonts.h"
#include "platform/qt/qt_picture.h"
#include "platform/qt/qt_text.h"

namespace vclqt {

QtPrinter::QtPrinter(QPrinter& printer) : printer_(printer) {}

// A job still open is finished here, so an object dropped without EndDoc still closes its
// document.
QtPrinter::~QtPrinter() {
    if (painter_) painter_->end();
}

// Both axes report the printer's single resolution, so device pixels are square.
int QtPrinter::DpiX() const { return printer_.resolution(); }
int QtPrinter::DpiY() const { return printer_.resolution(); }

// The printable area's corner on the paper, in device pixels.
int QtPrinter::PhysicalOffsetX() const {
    return printer_.pageLayout().paintRectPixels(printer_.resolution()).left();
}

int QtPrinter::PhysicalOffsetY() const {
    return printer_.pageLayout().paintRectPixels(printer_.resolution()).top();
}

void QtPrinter::ProposeOutputFile() {
    const QString file = files_.Proposal(printer_.outputFileName());
    if (!file.isEmpty()) printer_.setOutputFileName(file);
}

bool QtPrinter::BeginDoc(const std::string& title, std::string& error) {
    // A job still open is ended first, so a second BeginDoc closes the earlier document before
    // starting the next one.
    if (painter_) painter_->end();
    printer_.setDocName(ToQ(title));
    // Printing to a file: each job writes a file of its own.
    const QString file = files_.ForNextJob(printer_.outputFileName());
    if (!file.isEmpty()) printer_.setOutputFileName(file);
    painter_ = std::make_unique<QPainter>();
    if (!painter_->begin(&printer_)) {
        painter_.reset();
        // With neither an output file nor a printer name the user is told to choose file output;
        // otherwise the message names the file, else the printer.
        error = printer_.outputFileName().isEmpty() && printer_.printerName().isEmpty()
                    ? "プリンタがありません。プリンタの設定でファイルへの印刷を選んでください"
                    : "印刷を開始できません：" + FromQ(printer_.outputFileName().isEmpty()
                                                           ? printer_.printerName()
                                                           : printer_.outputFileName());
        return false;
    }
    // A font chosen before the job was only stored in font_, so it is applied to the new painter
    // here.
    painter_->setFont(font_);
    return true;
}

void QtPrinter::SetFont(const std::string& name, int points) {
    font_ = QFont(DrawingFamily(name));
    // Zero or negative sizes fall back to 12 points.
    font_.setPointSize(points > 0 ? points : 12);
    if (painter_) painter_->setFont(font_);
}

void QtPrinter::SetPenColor(std::uint32_t rgb) { pen_ = ToQColor(rgb); }
void QtPrinter::SetBrushColor(std::uint32_t rgb) { brush_ = ToQColor(rgb); }

void QtPrinter::TextOut(int x, int y, const std::string& text) {
    if (!painter_) return;
    const QString s = ToQ(text);
    if (s.isEmpty()) return;
    // Measured against the printer device, so widths and heights are in its pixels. The box is
    // filled with the brush first and the text is always black. `y` is the text's top: with an
    // ascent of 40 at y 100, the baseline is at 140.
    const QFontMetrics metrics(font_, &printer_);
    const QRect box(x, y, metrics.horizontalAdvance(s), metrics.height());
    painter_->fillRect(box, brush_);
    painter_->setPen(Qt::black);
    painter_->drawText(QPoint(x, y + metrics.ascent()), s);
}

void QtPrinter::Rectangle(int left, int top, int right, int bottom) {
    // Empty or inverted rectangles draw nothing.
    if (!painter_ || right <= left || bottom <= top) return;
    QPen pen(pen_);
    pen.setWidth(1);
    painter_->setPen(pen);
    // The brush fills the inside. For Rectangle(10, 10, 20, 20) the QRect below is 9 wide, and its
    // outline covers x 10 through 19.
    painter_->setBrush(brush_);
    // The right and bottom edges are outside the rectangle.
    painter_->drawRect(QRect(left, top, right - left - 1, bottom - top - 1));
}

void QtPrinter::StretchPicture(int left, int top, int right, int bottom,
                               const vcl::Picture& picture) {
    if (!painter_) return;
    // The picture's own QImage, else one read again from its source; a null image draws nothing.
    const QImage image = PictureImage(picture);
    if (image.isNull()) return;
    const QPaintEngine* engine = painter_->paintEngine();
    // Where the engine supports raster operations, the image is ORed onto the page, so its white
    // pixels leave earlier drawing visible. save/restore keep that mode from reaching later calls.
    const bool raster_ops = engine && engine->hasFeature(QPaintEngine::RasterOpModes);
    painter_->save();
    if (raster_ops) painter_->setCompositionMode(QPainter::RasterOp_SourceOrDestination);
    // Stretched to fill right − left by bottom − top, without the one-pixel trim Rectangle
    // applies.
    painter_->drawImage(QRect(left, top, right - left, bottom - top), image);
    painter_->restore();
}

void QtPrinter::EndDoc() {
    if (!painter_) return;
    painter_->end();
    // Dropping the painter makes Printing() false and turns later drawing calls into no-ops.
    painter_.reset();
}

}  // namespace vclqt
