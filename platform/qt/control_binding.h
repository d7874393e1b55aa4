// One control of the model and its widget: the binding applies the model's state to the widget
// (Sync) and turns the user's actions on the widget into the control's User* operations. The
// widget holds no state of its own that the program reads.
#pragma once

#include <QWidget>
#include <memory>

#include "platform/controls.h"

namespace vclqt {

class ControlBinding {
  public:
    explicit ControlBinding(vcl::Control& control) : control_(control) {}
    ControlBinding(const ControlBinding&) = delete;
    ControlBinding& operator=(const ControlBinding&) = delete;
    virtual ~ControlBinding() = default;

    vcl::Control& Control() const { return control_; }
    virtual QWidget* Widget() const = 0;
    // The widget that takes the keyboard focus for the control.
    virtual QWidget* FocusWidget() const { return Widget(); }

    // Applies the model's state to the widget. Widget signals raised meanwhile are not user
    // actions and are ignored.
    void Sync();

  protected:
    // The kind's own properties; the common ones (bounds, visibility, enabled, font) follow.
    virtual void SyncOwn() = 0;
    // Where the widget goes: the design rectangle, unless the kind sizes itself.
    virtual QRect Geometry() const;
    // True while Sync runs: a widget signal now is the program's change, not the user's.
    bool Updating() const { return updating_ > 0; }
    // The receiver of the widget's signals: the connections end with the binding, so a widget
    // that outlives it (while its window is destroyed) raises nothing.
    QObject* Context() const { return context_.get(); }

  private:
    void SyncCommon();

    vcl::Control& control_;
    std::unique_ptr<QObject> context_ = std::make_unique<QObject>();
    int updating_ = 0;
    bool font_applied_ = false;
    vcl::Font applied_font_;
};

// Creates the binding and widget of a control, the widget a child of `parent`.
std::unique_ptr<ControlBinding> MakeBinding(vcl::Control& control, QWidget* parent);

}  // namespace vclqt
