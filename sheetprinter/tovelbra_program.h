// The program block of tovelbra: the application title, the main window, then the print form,
// up to the message loop (which the view runs). tovelbra takes no command-line arguments.
#pragma once

#include <memory>

#include "platform/application.h"
#include "platform/services.h"
#include "print/PrnSys_form.h"
#include "sheetprinter/TePrin.h"

class TovelbraProgram {
  public:
    explicit TovelbraProgram(vcl::Services& services);

    vcl::Application& App() { return app_; }
    tovelbra::TForm1& Form1() { return *form1_; }
    TForm2& Form2() { return *form2_; }

    // Creates the main window (the main form) and then the print form, and connects them.
    void Start();
    // Shows the main window; its first activation runs.
    void ShowMainForm() { Form1().Show(); }

  private:
    vcl::Services& services_;
    vcl::Application app_;
    std::unique_ptr<tovelbra::TForm1> form1_;
    std::unique_ptr<TForm2> form2_;
};
