// The windows of a program's forms: the main form's at once, every other form's the first time
// that form is shown. A start builds only the window it shows; a form that is never shown costs
// no window at all.
#pragma once

#include <memory>
#include <vector>

#include "platform/form.h"
#include "platform/qt/form_view.h"

namespace vclqt {

class FormViews {
  public:
    // `forms` must outlive this object; `main` is one of them.
    FormViews(const std::vector<vcl::Form*>& forms, vcl::Form& main);
    FormViews(const FormViews&) = delete;
    FormViews& operator=(const FormViews&) = delete;

    // The window of `form`, or null while it has none yet.
    FormView* ViewOf(const vcl::Form& form) const;

  private:
    void Create(vcl::Form& form);

    std::vector<std::unique_ptr<FormView>> views_;
    // Gone before the windows (declared after them): a form shown from then on gets none.
    std::shared_ptr<char> alive_ = std::make_shared<char>();
};

}  // namespace vclqt
