#include "main/ListIn.h"
#include "main/main1.h"

void TForm1::E1Click() {
    if (!editor_) return;
    EndSettingMode();
    // The shown pick-up is saved and loaded again; the activation on return reloads it. When it
    // cannot be saved the editor does not open: the reloads would drop what is on screen.
    if (!ListOutPut()) return;
    ListInput();
    editor_->Show();
    // The editor closes itself at once when it cannot read "Qrtt.dat".
    if (editor_->Visible()) Hide();
}
