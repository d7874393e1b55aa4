// 印刷 and 全印刷: the sheet now held, or every pick-up freshly calculated, one page each.
#include "main/main1.h"

namespace {

constexpr const char* kCannotPrint =
    "印刷は出来ません。説明書の【数量算出及び印刷】をお読みください";

}  // namespace

std::optional<int> TForm1::PrintStructureKind() const {
    if (B1.Checked()) return 2;
    if (U2.Checked()) return 3;
    return 1;
}

void TForm1::Print1Click() {
    EndSettingMode();
    // The setup dialog is not shown when there is no sheet to print, nor when the sheet held was
    // calculated for another pick-up or kind than the one on screen: its numbers would stand
    // under this pick-up's name and drawing.
    const bool own_sheet = !form2_.ListBox1.Items().empty() && sheet_owner_ == ShownPickUp();
    if (!own_sheet || !services_.PrinterSetup()) {
        services_.ShowMessage(kCannotPrint);
        return;
    }
    PrintSheetNamed(ComboBox1.Text());
}

bool TForm1::PrintSheetNamed(const std::string& name) {
    form2_.Edit1.SetText(name);
    form2_.Edit2.SetText(HomeDir);
    return form2_.PrintSheet();
}

void TForm1::A2Click() {
    EndSettingMode();
    if (!ListOutPut(ComboBox1.Text(), PropertyFile)) return;
    if (D2.Checked()) D2.SetChecked(false);
    const int count = static_cast<int>(ComboBox1.Items().size());
    for (int i = 0; i < count; ++i) {
        if (!LoadEntry(i)) return;  // the property file cannot be read: the command ends
        const bool calculated = Calculate();
        if (i == 0 && !services_.PrinterSetup()) return;
        const std::string name = ComboBox1.Items()[static_cast<std::size_t>(i)];
        // A refused pick-up has no sheet of its own: the previous one is not printed in its place.
        // The printer failed: the command ends here.
        if (calculated && !PrintSheetNamed(name)) return;
        if (!ListOutPut(name, PropertyFile)) return;
    }
    if (!SaveAndShowFirst()) return;
    services_.ShowMessage("全データの印刷が終わりました");
}
