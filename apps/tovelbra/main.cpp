// The program block of tovelbra on Qt: the platform, the program's forms, the main window's view
// and the message loop. The print form is never shown.
#include "platform/qt/application_runner.h"
#include "platform/qt/form_view.h"
#include "platform/qt/qt_services.h"
#include "sheetprinter/tovelbra_program.h"

int main(int argc, char** argv) {
    vclqt::QtApplicationRunner runner(argc, argv);
    runner.SetDesktopIdentity("org.mirvak.Tovelbra", {":/icons/48.png", ":/icons/256.png"});
    vclqt::QtServices services;
    TovelbraProgram program(services);
    program.Start();
    services.AttachApplication(program.App());
    vclqt::FormView view(program.Form1());
    program.ShowMainForm();
    return runner.Run(program.App());
}
