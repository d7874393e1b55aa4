// Labels and static texts (QLabel), and images (QLabel with the picture scaled to the bounds).
#include <QLabel>
#include <QPixmap>
#include <algorithm>

#include "platform/qt/control_binding.h"
#include "platform/qt/qt_fonts.h"
#include "platform/qt/qt_picture.h"
#include "platform/qt/qt_text.h"

namespace vclqt {

namespace {

// A label sizes itself to its caption: it is never narrower than its text.
class LabelBinding : public ControlBinding {
  public:
    LabelBinding(vcl::Label& label, QWidget* parent)
        : ControlBinding(label), label_(label), widget_(new QLabel(parent)) {
        // Plain text, so a caption with angle brackets or ampersands is shown literally rather
        // than read as rich text.
        widget_->setTextFormat(Qt::PlainText);
        // Labels never take the focus, so Tab and clicks pass over them.
        widget_->setFocusPolicy(Qt::NoFocus);
        widget_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    }

    QWidget* Widget() const override { return widget_; }

  protected:
    void SyncOwn() override {
        const QString caption = ToQ(label_.Caption());
        // Sync runs on every model change; setting only a changed text avoids needless relayout
        // and repaint.
        if (widget_->text() != caption) widget_->setText(caption);
    }

    // The width grows to fit the caption but never shrinks: design width 40 with a caption needing
    // 65 gives 65, design width 100 keeps 100.
    QRect Geometry() const override {
        QRect r = ControlBinding::Geometry();
        r.setWidth(std::max(r.width(), widget_->sizeHint().width()));
        return r;
    }

  private:
    vcl::Label& label_;
    QLabel* widget_;
};

// A caption on its own colour in a sunken frame.
class StaticTextBinding : public ControlBinding {
  public:
    StaticTextBinding(vcl::StaticText& text, QWidget* parent)
        : ControlBinding(text), text_(text), widget_(new QLabel(parent)) {
        widget_->setTextFormat(Qt::PlainText);
        widget_->setFocusPolicy(Qt::NoFocus);
        widget_->setAlignment(Qt::AlignCenter);
        widget_->setAutoFillBackground(true);
    }

    QWidget* Widget() const override { return widget_; }

  protected:
    void SyncOwn() override {
        const QString caption = ToQ(text_.Caption());
        if (widget_->text() != caption) widget_->setText(caption);
        const QFrame::Shape shape = text_.Sunken() ? QFrame::Panel : QFrame::NoFrame;
        // The frame is set only when its shape changes; shadow and line width are set together
        // with it and matter only for the panel shape.
        if (widget_->frameShape() != shape) {
            widget_->setFrameShape(shape);
            widget_->setFrameShadow(QFrame::Sunken);
            widget_->setLineWidth(1);
        }
        // The background shows only because auto-fill is on in the constructor.
        SetPaletteColor(widget_, QPalette::Window, ToQColor(text_.BackColor()));
    }

  private:
    vcl::StaticText& text_;
    QLabel* widget_;
};

class ImageBinding : public ControlBinding {
  public:
    ImageBinding(vcl::Image& image, QWidget* parent)
        : ControlBinding(image), image_(image), widget_(new QLabel(parent)) {
        widget_->setFocusPolicy(Qt::NoFocus);
        widget_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    }

    QWidget* Widget() const override { return widget_; }

  protected:
    void SyncOwn() override {
        // A hidden drawing is decoded when it is first shown: the view syncs every change.
        if (!image_.Visible()) return;
        const auto& picture = image_.GetPicture();
        const QSize size(image_.Bounds().width, image_.Bounds().height);
        // The picture is compared as a shared pointer, so the same object with changed contents is
        // not redrawn, while an equal but new object is.
        if (picture == shown_ && size == shown_size_ && image_.Stretch() == shown_stretch_) return;
        // The cached state is stored before decoding, so a picture that fails to decode is not
        // tried again until picture, size or stretch changes.
        shown_ = picture;
        shown_size_ = size;
        shown_stretch_ = image_.Stretch();
        if (!picture) {
            widget_->clear();
            return;
        }
        const QImage source = PictureImage(*picture);
        if (source.isNull()) {
            widget_->clear();
            return;
        }
        QPixmap pixmap = QPixmap::fromImage(source);
        // With stretch on and bounds 120 by 80, a 40 by 40 picture is drawn at 120 by 80, its
        // aspect ratio ignored; empty bounds leave it at its own size.
        if (shown_stretch_ && !size.isEmpty())
            pixmap = pixmap.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        widget_->setPixmap(pixmap);
    }

  private:
    vcl::Image& image_;
    QLabel* widget_;
    std::shared_ptr<const vcl::Picture> shown_;
    QSize shown_size_;
    bool shown_stretch_ = false;
};

}  // namespace

// Each factory hides its binding class in this file's anonymous namespace and hands back the base
// type.
std::unique_ptr<ControlBinding> MakeLabelBinding(vcl::Label& label, QWidget* parent) {
    return std::make_unique<LabelBinding>(label, parent);
}

std::unique_ptr<ControlBinding> MakeStaticTextBinding(vcl::StaticText& text, QWidget* parent) {
    return std::make_unique<StaticTextBinding>(text, parent);
}

std::unique_ptr<ControlBinding> MakeImageBinding(vcl::Image& image, QWidget* parent) {
    return std::make_unique<ImageBinding>(image, parent);
}

}  // namespace vclqt
