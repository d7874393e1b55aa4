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
