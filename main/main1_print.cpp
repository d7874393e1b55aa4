// 印刷 and 全印刷: the sheet now held, or every pick-up freshly calculated, one page each.
#include <memory>
#include <string>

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
    if (!ShownSheetHeld()) {
        services_.ShowMessage(kCannotPrint);
        return;
    }
    // A cancelled dialog is the user's choice: nothing is printed and nothing said.
    if (!services_.PrinterSetup()) return;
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
    std::unique_ptr<vcl::Progress> progress;
    int printed = 0;
    bool stopped = false;
    for (int i = 0; i < count && !stopped; ++i) {
        if (!LoadEntry(i)) return;  // the property file cannot be read: the command ends
        const bool calculated = Calculate();
        if (i == 0) {
            if (!services_.PrinterSetup()) return;
            progress = services_.StartProgress({"全印刷", "中止", count});
        }
        ReportPickUp(*progress, i);
        const std::string name = ComboBox1.Items()[static_cast<std::size_t>(i)];
        // A refused pick-up has no sheet of its own: the previous one is not printed in its place.
        // The printer failed: the command ends here.
        if (calculated) {
            if (!PrintSheetNamed(name)) return;
            ++printed;
        }
        if (!ListOutPut(name, PropertyFile)) return;
        // 中止 takes effect between pages; after the last one everything has been printed.
        stopped = i + 1 < count && progress->Cancelled();
    }
    progress.reset();
    if (!SaveAndShowFirst()) return;
    services_.ShowMessage(stopped ? "印刷を中止しました（" + std::to_string(printed) +
                                        " ページ印刷済み）"
                                  : "全データの印刷が終わりました");
}
