// The application object: title, the program's forms, which one is active, and the end of the run.
#pragma once

#include <string>
#include <vector>

namespace vcl {

class Form;

class Application {
  public:
    const std::string& Title() const { return title_; }
    void SetTitle(std::string t) { title_ = std::move(t); }

    // Forms register themselves when constructed. The main form is the one set as such, else the
    // first registered.
    void AddForm(Form& f);
    void SetMainForm(Form& f) { main_ = &f; }
    Form* MainForm() const { return main_ ? main_ : forms_.empty() ? nullptr : forms_.front(); }
    const std::vector<Form*>& Forms() const { return forms_; }

    Form* ActiveForm() const { return active_; }
    // Makes `f` the active form; runs its OnActivate when it was not the active one.
    void Activate(Form& f);

    // Asks the program to end (the main form closed, or the program block decided so).
    void Terminate() { terminated_ = true; }
    bool Terminated() const { return terminated_; }

  private:
    std::string title_;
    std::vector<Form*> forms_;
    Form* main_ = nullptr;
    Form* active_ = nullptr;
    bool terminated_ = false;
};

}  // namespace vcl
