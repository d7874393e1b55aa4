// ﾃｷｽﾄ出力: the quantity sheet of the shown pick-up, or of every pick-up, appended to a text file
// as one block.
#include <memory>

#include "main/main1.h"
#include "platform/filesys.h"
#include "platform/text_block.h"
#include "print/PrnSys_layout.h"

namespace {

// The line that ends every block: LF CR, then the line's CR LF.
constexpr const char* kBlockEnd = "\n\r\r\n";
// The sheet's header lines come before its eight drawing labels, as printed.
constexpr std::size_t kHeaderLines = prnsys::kFirstLabelLine;
constexpr std::size_t kLabelLines = prnsys::kFirstQuantityLine - prnsys::kFirstLabelLine;

// The chosen name keeps its extension only when it is exactly one of these three spellings.
std::string WithTextExtension(const std::string& path) {
    if (path.size() >= 4) {
        const std::string tail = path.substr(path.size() - 4);
        if (tail == ".Txt" || tail == ".txt" || tail == ".TXT") return path;
    }
    return path + ".txt";
}

// The single form: the sheet without its eight drawing labels.
void AddSheetWithoutLabels(vcl::TextBlockAppender& out, const std::vector<std::string>& sheet) {
    if (sheet.size() <= kLabelLines) return;
    const std::size_t written = sheet.size() - kLabelLines;
    for (std::size_t i = 0; i < written; ++i)
        out.AddLine(i < kHeaderLines ? sheet[i] : sheet[i + kLabelLines]);
}

void AddWholeSheet(vcl::TextBlockAppender& out, const std::vector<std::string>& sheet) {
    for (const std::string& line : sheet) out.AddLine(line);
}

}  // namespace

void TForm1::T1Click() {
    EndSettingMode();
    // The single form writes the sheet of the pick-up on screen only, as 印刷 prints it: not one
    // left from another pick-up, property or kind.
    if (!Q1.Checked() && !ShownSheetHeld()) {
        services_.ShowMessage("演算実行を行ってからにして下さい");
        return;
    }
    vcl::OpenDialogRequest request;
    request.title = "テキスト出力ファイルを選択";
    request.filter = "テキストファイル(*.txt)|*.TXT";
    request.initial_dir = vcl::GetCurrentDir();
    request.file_name = open_dialog_file_name_;
    request.must_exist = false;
    const std::optional<std::string> chosen = services_.OpenFile(request);
    if (!chosen) return;
    open_dialog_file_name_ = *chosen;
    const std::string path = WithTextExtension(*chosen);
    // The continuous form loads every pick-up over the one on screen: that one is saved first,
    // so its sheet comes from what the user sees. A failed save writes no block.
    if (Q1.Checked() && !ListOutPut(ComboBox1.Text(), PropertyFile)) return;

    vcl::TextBlockAppender out;
    const auto io_failed = [&] {
        services_.ShowMessage(
            "テキスト出力ファイルに書き込めませんでした（ファイルは元のままです）\n\r" +
            out.Error());
    };
    if (!out.Open(path)) {
        io_failed();
        return;
    }
    if (Q1.Checked()) {
        const int count = static_cast<int>(ComboBox1.Items().size());
        // A text output half written is worse than a wait: this run cannot be stopped.
        const std::unique_ptr<vcl::Progress> progress =
            services_.StartProgress({"ﾃｷｽﾄ出力", "", count});
        for (int k = 0; k < count; ++k) {
            ReportPickUp(*progress, k);
            if (!LoadEntry(k)) {
                // The property file cannot be read: nothing of the block is written.
                out.Abandon();
                return;
            }
            // A refused pick-up has no sheet of its own: nothing is written for it.
            if (Calculate()) AddWholeSheet(out, form2_.ListBox1.Items());
        }
    } else {
        AddSheetWithoutLabels(out, form2_.ListBox1.Items());
    }
    out.AddRaw(kBlockEnd);
    if (!out.Commit()) {
        io_failed();
        return;
    }
    SaveAndShowFirst();
}
