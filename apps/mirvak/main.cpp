// The program block of mirvak on Qt: the platform, the program's forms, the main window's view
// and the message loop.
#include <string>
#include <vector>

#include "main/mirvak_program.h"
#include "platform/qt/application_runner.h"
#include "platform/qt/form_views.h"
#include "platform/qt/qt_services.h"

int main(int argc, char** argv) {
    vclqt::QtApplicationRunner runner(argc, argv);
    runner.SetDesktopIdentity("org.mirvak.Mirvak", {":/icons/48.png", ":/icons/256.png"});
    vclqt::QtServices services;
    MirvakProgram program(services, std::vector<std::string>(argv + 1, argv + argc));
    services.AttachApplication(program.App());
    if (!program.Start()) return 0;

    // Every form of the program gets its window, except the print form, which is never shown:
    // the main window now, the others when they are first shown.
    std::vector<vcl::Form*> shown_forms;
    for (vcl::Form* form : program.App().Forms())
        if (form != &program.Form2()) shown_forms.push_back(form);
    const vclqt::FormViews views(shown_forms, program.Form1());

    program.ShowMainForm();
    return runner.Run(program.App());
}
