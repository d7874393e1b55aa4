#include "main/mirvak_program.h"

MirvakProgram::MirvakProgram(vcl::Services& services, std::vector<std::string> args)
    : services_(services), args_(std::move(args)) {}

bool MirvakProgram::Start() {
    app_.SetTitle("Mirvak");
    MainSettings settings;
    settings.access_code = AccessCodeSetting();
    settings.first_argument = args_.empty() ? std::string() : args_.front();
    // The print form exists before the main window, which holds a reference to it; the main
    // window is the application's main form all the same.
    form2_ = std::make_unique<TForm2>(app_);
    form1_ = std::make_unique<TForm1>(app_, *form2_, services_, std::move(settings));
    app_.SetMainForm(*form1_);
    if (form1_->OnCreate) form1_->OnCreate();
    // The standard-finish editor, hidden until the main window opens it.
    li_menu_ = std::make_unique<TLI_Menu>(app_, *form1_);
    return !form1_->EndRequested();
}

void MirvakProgram::ShowMainForm() { Form1().Show(); }
