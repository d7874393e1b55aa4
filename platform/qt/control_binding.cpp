/*
 * Applies a control's model state to its widget. Sync raises a counter around SyncOwn and then
 * SyncCommon, so Updating is true for any widget signal raised meanwhile. A nested Sync keeps that
 * guard until the outermost call ends. SyncCommon compares each value with the widget's current
 * state before setting it, and it shows or hides the widget last.
 */
#include "platform/qt/control_binding.h"

#include <QPalette>

#include "platform/qt/qt_fonts.h"

namespace vclqt {

void ControlBinding::Sync() {
    ++updating_;
    SyncOwn();
    SyncCommon();
    --updating_;
}

QRect ControlBinding::Geometry() const {
    const vcl::Rect& r = control_.Bounds();
    return QRect(r.left, r.top, r.width, r.height);
}

void ControlBinding::SyncCommon() {
    QWidget* w = Widget();
    const QRect geometry = Geometry();
    if (w->geometry() != geometry) w->setGeometry(geometry);
    if (w->isEnabled() != control_.Enabled()) w->setEnabled(control_.Enabled());
    // The font is set only when the control has its own font and it differs from the one last
    // applied. Its colour goes to the window text, text and button text roles.
    if (control_.HasOwnFont() && (!font_applied_ || !(applied_font_ == control_.OwnFont()))) {
        font_applied_ = true;
        applied_font_ = control_.OwnFont();
        w->setFont(ToQFont(applied_font_));
        QPalette palette = w->palette();
        palette.setColor(QPalette::WindowText, ToQColor(applied_font_.color));
        palette.setColor(QPalette::Text, ToQColor(applied_font_.color));
        palette.setColor(QPalette::ButtonText, ToQColor(applied_font_.color));
        w->setPalette(palette);
    }
    // Shown last, once the widget has its place and looks.
    if (w->isHidden() == control_.Visible()) w->setVisible(control_.Visible());
}

}  // namespace vclqt
