// show-message TITLE: shows the text of its standard input (UTF-8) in a message window titled
// TITLE, as the programs show their own messages (one OK button), and ends once it is closed. The
// start commands tell with it why a program started from the desktop's menu cannot start.
//
// Qt is given none of the arguments, so nothing handed to this command is taken as one of Qt's
// options (a style sheet, a platform plugin); the text, which holds a folder name, comes on
// standard input.
#include <iostream>
#include <iterator>
#include <string>

#include "platform/application.h"
#include "platform/qt/application_runner.h"
#include "platform/qt/qt_services.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: show-message TITLE <TEXT\n";
        return 2;
    }
    std::string text{std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>()};
    while (!text.empty() && text.back() == '\n') text.pop_back();

    int qt_argc = 1;
    char* qt_argv[] = {argv[0], nullptr};
    vclqt::QtApplicationRunner runner(qt_argc, qt_argv);
    vcl::Application app;
    app.SetTitle(argv[1]);
    vclqt::QtServices services;
    services.AttachApplication(app);
    services.ShowMessage(text);
    return 0;
}
