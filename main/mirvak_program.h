// The program block of mirvak: the application title, its three forms and the start, up to the
// message loop (which the view runs).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "main/ListIn.h"
#include "main/main1.h"
#include "platform/application.h"
#include "platform/services.h"
#include "print/PrnSys_form.h"

class MirvakProgram {
  public:
    // `args`: the command-line arguments after the program name.
    MirvakProgram(vcl::Services& services, std::vector<std::string> args);

    vcl::Application& App() { return app_; }
    TForm1& Form1() { return *form1_; }
    TForm2& Form2() { return *form2_; }
    TLI_Menu& LI_Menu() { return *li_menu_; }

    // Creates the forms in order (the main window's OnCreate runs). False when the program must
    // end at once without showing anything (an unknown command-line argument).
    bool Start();
    // Shows the main window; its first activation runs. The program may end inside it (a missing
    // data file): check App().Terminated() afterwards.
    void ShowMainForm();

  private:
    vcl::Services& services_;
    std::vector<std::string> args_;
    vcl::Application app_;
    std::unique_ptr<TForm2> form2_;
    std::unique_ptr<TForm1> form1_;
    std::unique_ptr<TLI_Menu> li_menu_;  // refers to the main window
};
