/*
 * Records which pick-up the print form's sheet was calculated for and checks it against the
 * screen, so a command can tell a sheet held for the shown pick-up from one left over from
 * another.
 */
#include <string>

#include "calc/kind_dispatch.h"
#include "main/main1.h"

TForm1::SheetOwner TForm1::ShownPickUp() const {
    return {PropertyFile, ComboBox1.Text(), PrintStructureKind()};
}

bool TForm1::ShownSheetHeld() const {
    return !form2_.ListBox1.Items().empty() && sheet_owner_ == ShownPickUp();
}

bool TForm1::Calculate() {
    if (!CalculateByKind(*this, form2_, services_)) return false;
    sheet_owner_ = ShownPickUp();
    return true;
}

void TForm1::D1Click() {
    EndSettingMode();
    if (ComboBox1.Text().empty()) {
        services_.ShowMessage("演算の実行は無理です");
        return;
    }
    Calculate();
}

void TForm1::ReportPickUp(vcl::Progress& progress, int index) {
    // Entry index 2 of 5 reports step 3 as "3 / 5 件目：" followed by that entry's text.
    const int k = index + 1;
    progress.Step(k, std::to_string(k) + " / " + std::to_string(ComboBox1.Items().size()) +
                         " 件目：" + ComboBox1.Item(index));
}
