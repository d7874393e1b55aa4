// Check boxes and push buttons. A click is the model's UserClick; the check mark then follows the
// model, which toggles it and runs the handler.
#include <QCheckBox>
#include <QPushButton>

#include "platform/qt/control_binding.h"
#include "platform/qt/qt_text.h"

namespace vclqt {

namespace {

class CheckBinding : public ControlBinding {
  public:
    CheckBinding(vcl::CheckBox& box, QWidget* parent)
        : ControlBinding(box), box_(box), widget_(new QCheckBox(parent)) {
        // A tab-stop box takes the focus from Tab and from clicks; any other box takes it only
        // from a click, so Tab passes over it.
        widget_->setFocusPolicy(box.TabStop() ? Qt::StrongFocus : Qt::ClickFocus);
        QObject::connect(widget_, &QCheckBox::clicked, Context(), [this] {
            // Ignored while Sync applies the model, so only a user's click reaches the model.
            if (Updating()) return;
            box_.UserClick();
            // QCheckBox has already flipped its own mark. Sync puts back the model's mark: if
            // UserClick turned Checked from false to true, widget and model agree and nothing is
            // set; if the handler left it false, the widget's mark is cleared again.
            Sync();
        });
    }

    QWidget* Widget() const override { return widget_; }

  protected:
    void SyncOwn() override {
        const QString caption = ToQ(box_.Caption());
        if (widget_->text() != caption) widget_->setText(caption);
        // Each property is compared before it is set, so a Sync with nothing to change calls no
        // setter.
        if (widget_->isChecked() != box_.Checked()) widget_->setChecked(box_.Checked());
    }

  private:
    vcl::CheckBox& box_;
    QCheckBox* widget_;
};

class ButtonBinding : public ControlBinding {
  public:
    ButtonBinding(vcl::Button& button, QWidget* parent)
        : ControlBinding(button), button_(button), widget_(new QPushButton(parent)) {
        widget_->setFocusPolicy(button.TabStop() ? Qt::StrongFocus : Qt::ClickFocus);
        // Enter on a focused button presses it, as on the platform's forms.
        widget_->setAutoDefault(true);
        QObject::connect(widget_, &QPushButton::clicked, Context(), [this] {
            if (Updating()) return;
            button_.UserClick();
            // A button has no mark, but the handler may have changed its caption, bounds, enabled
            // state or visibility; Sync applies these.
            Sync();
        });
    }

    QWidget* Widget() const override { return widget_; }

  protected:
    // Only the caption belongs to the button; SyncCommon applies bounds, enabled state, font and
    // visibility.
    void SyncOwn() override {
        const QString caption = ToQ(button_.Caption());
        if (widget_->text() != caption) widget_->setText(caption);
    }

  private:
    vcl::Button& button_;
    QPushButton* widget_;
};

}  // namespace

// The widget's Qt parent owns it; the binding keeps only a pointer to it.
std::unique_ptr<ControlBinding> MakeCheckBinding(vcl::CheckBox& box, QWidget* parent) {
    return std::make_unique<CheckBinding>(box, parent);
}

std::unique_ptr<ControlBinding> MakeButtonBinding(vcl::Button& button, QWidget* parent) {
    return std::make_unique<ButtonBinding>(button, parent);
}

}  // namespace vclqt
