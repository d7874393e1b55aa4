#include "calc/kind_dispatch.h"
#include "main/main1.h"

void TForm1::D1Click() {
    EndSettingMode();
    if (ComboBox1.Text().empty()) {
        services_.ShowMessage("演算の実行は無理です");
        return;
    }
    CalculateByKind(*this, form2_, services_);
}

// Not built yet: these handlers do nothing.

void TForm1::T1Click() {}
void TForm1::Print1Click() {}
void TForm1::A2Click() {}

std::optional<int> TForm1::PrintStructureKind() const {
    if (B1.Checked()) return 2;
    if (U2.Checked()) return 3;
    return 1;
}
void TForm1::E1Click() {}
