/*
 * Keeps the forms in registration order and runs OnActivate only on a change of active form.
 */
#include "platform/application.h"

#include "platform/form.h"

namespace vcl {

void Application::AddForm(Form& f) { forms_.push_back(&f); }

void Application::Activate(Form& f) {
    if (active_ == &f) return;
    active_ = &f;
    if (f.OnActivate) f.OnActivate();
}

}  // namespace vcl
