// The input-method mode of a field as Qt's input-method hints.
#pragma once

#include <QWidget>

#include "platform/controls.h"

namespace vclqt {

// On: nothing to ask (the user's input method stays as it is). Off: Latin and numbers preferred,
// the input method may still be switched on. Disable: the input method is not used at all.
void ApplyImeHints(QWidget& widget, vcl::ImeMode mode);

}  // namespace vclqt
