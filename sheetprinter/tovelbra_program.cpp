/*
 * Creates the main form before the print form, because Connect takes the main form as its kind
 * source; AttachPrintForm must come before any Form2() call.
 */
#include "sheetprinter/tovelbra_program.h"

TovelbraProgram::TovelbraProgram(vcl::Services& services) : services_(services) {}

void TovelbraProgram::Start() {
    app_.SetTitle("Tovelbra");
    form1_ = std::make_unique<tovelbra::TForm1>(app_, services_);
    app_.SetMainForm(*form1_);
    form2_ = std::make_unique<TForm2>(app_);
    form2_->Label2.SetVisible(true);
    form2_->Connect(services_, *form1_);
    form1_->AttachPrintForm(*form2_);
}
