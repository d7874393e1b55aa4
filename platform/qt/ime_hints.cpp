/*
 * Turns a field's input-method mode into Qt hints: Dont and On leave the widget as it is, Off only
 * states preferences, and Disable also turns off input-method support on the widget.
 */
#include "platform/qt/ime_hints.h"

namespace vclqt {

void ApplyImeHints(QWidget& widget, vcl::ImeMode mode) {
    switch (mode) {
        case vcl::ImeMode::Dont:
        case vcl::ImeMode::On:
            break;
        case vcl::ImeMode::Off:
            widget.setInputMethodHints(Qt::ImhPreferLatin | Qt::ImhPreferNumbers);
            break;
        case vcl::ImeMode::Disable:
            widget.setInputMethodHints(Qt::ImhLatinOnly | Qt::ImhPreferNumbers);
            widget.setAttribute(Qt::WA_InputMethodEnabled, false);
            break;
    }
}

}  // namespace vclqt
