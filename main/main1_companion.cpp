// 編集File印刷[β版]: starts the companion program tovelbra and waits for it with the main window
// hidden.
#include <memory>
#include <string>

#include "main/UT_CLDir.h"
#include "main/main1.h"
#include "platform/filesys.h"

namespace {

constexpr const char* kCompanionProgram = "tovelbra";
// How long one wait for messages may block while the companion runs.
constexpr int kCompanionPollMs = 100;

}  // namespace

// The companion is looked up beside this program's own file, then along PATH, never in the
// current folder: that is the folder of the document chosen last, which may be anyone's. It is
// started without a shell, without arguments, in the current folder (its picture folder). A
// companion that is missing or cannot start gives no process to wait for.
void TForm1::FileE1Click() {
    EndSettingMode();
    const std::string current = vcl::GetCurrentDir();
    const std::string program = vcl::FindProgram(kCompanionProgram, FileDir(vcl::ExecutablePath()));
    std::unique_ptr<vcl::Process> companion;
    if (!program.empty()) companion = services_.StartProcess(program, current);
    Hide();
    while (companion && companion->Running()) services_.WaitForMessages(kCompanionPollMs);
    companion.reset();  // reaps the ended process
    // The main window is still the program's active form: showing it again is no activation.
    Show();
}
