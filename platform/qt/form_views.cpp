/*
 * Builds the main form's window at once and every other form's window the first time that form is
 * visible, either at construction or from the form's change notification.
 */
#include "platform/qt/form_views.h"

namespace vclqt {

FormViews::FormViews(const std::vector<vcl::Form*>& forms, vcl::Form& main) {
    Create(main);
    for (vcl::Form* form : forms) {
        if (form == &main) continue;
        if (form->Visible()) {
            Create(*form);
            continue;
        }
        // The token expires when this object dies, so a form shown after that gets no window; the
        // ViewOf check stops a second window on later notifications.
        std::weak_ptr<char> alive = alive_;
        form->Subscribe([this, alive](vcl::Form& f) {
            if (!alive.expired() && f.Visible() && !ViewOf(f)) Create(f);
        });
    }
}

FormView* FormViews::ViewOf(const vcl::Form& form) const {
    for (const auto& v : views_)
        if (&v->Form() == &form) return v.get();
    return nullptr;
}

void FormViews::Create(vcl::Form& form) { views_.push_back(std::make_unique<FormView>(form)); }

}  // namespace vclqt
