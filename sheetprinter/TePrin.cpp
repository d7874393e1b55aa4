#include "sheetprinter/TePrin.h"

#include "platform/codec.h"
#include "platform/convert.h"
#include "platform/filesys.h"
#include "platform/text_file.h"
#include "print/user_manual.h"
#include "sheetprinter/kind_marker.h"

namespace tovelbra {

TForm1::TForm1(vcl::Application& app, vcl::Services& services)
    : TForm1Design(app), services_(services) {
    OnActivate = [this] { FormActivate(); };
    Button1.OnClick = [this] { Button1Click(); };
    Button2.OnClick = [this] { Button2Click(); };
    // F1 opens the user manual whichever control has the focus.
    AddShortCut("F1", [this] { OpenUserManual(services_); });
}

std::optional<int> TForm1::PrintStructureKind() const { return vcl::StrToIntOpt(List1.Caption()); }

void TForm1::FormActivate() {
    Form2().Edit2.SetText(vcl::GetCurrentDir());
    SetClientSize(kSmallWidth, kSmallHeight);
}

std::string TForm1::InitialFolder() {
    const std::string home = vcl::UserHomeDir();
    if (!home.empty()) {
        const std::string folder = home + vcl::kPathSeparator + "仕上拾い";
        if (vcl::DirectoryExists(folder)) return folder;
    }
    return vcl::GetCurrentDir();
}

void TForm1::Button1Click() {
    vcl::OpenDialogRequest request;
    request.initial_dir = InitialFolder();
    request.filter = "出力編集ファイル (*.txt)|*.TXT";
    const std::optional<std::string> path = services_.OpenFile(request);
    if (!path) return;

    LB1.Clear();
    file_lines_.clear();
    vcl::TextReadResult read = vcl::ReadTextLines(*path);
    if (!read.ok) {
        services_.ShowMessage(read.error);
        return;
    }
    file_lines_ = std::move(read.raw_lines);
    LB1.SetItems(std::move(read.lines));
    SetClientSize(kLargeWidth, kLargeHeight);
    LB1.SetHorizontalExtent(2 * LB1.ClientWidth());
    Button1.SetVisible(false);
    Button2.SetVisible(true);
    LB1.SetVisible(true);
}

void TForm1::Button2Click() {
    if (services_.PrinterSetup()) {
        if (!PrintSheets()) return;
        if (services_.PrinterSetup() && !Form2().PrintSheet()) return;
    }
    Finish();
}

// Each sheet holds its marker line without the digit and every line up to the next marker. The
// sheet gathered so far is printed when the next marker is met, before its kind is taken. The
// markers are found on the file's bytes; the sheet gets the lines as LB1 shows them.
bool TForm1::PrintSheets() {
    vcl::ListBox& sheet = Form2().ListBox1;
    for (std::size_t line = 0; line < file_lines_.size(); ++line) {
        const int i = static_cast<int>(line);
        std::string& bytes = file_lines_[line];
        if (const std::optional<KindMarker> marker = ReadKindMarker(bytes)) {
            const std::optional<int> kind = vcl::StrToIntOpt(marker->last_char);
            if (!kind) {
                services_.ShowMessage(vcl::InvalidIntegerMessage(marker->last_char));
                return false;
            }
            if (i > 0 && !Form2().PrintSheet()) return false;
            if (*kind >= 1 && *kind <= 3) List1.SetCaption(std::to_string(*kind));
            bytes = marker->without_last;
            LB1.SetItem(i, vcl::DecodeCp932(bytes));
            sheet.Clear();
        }
        sheet.Add(LB1.Item(i));
    }
    return true;
}

void TForm1::Finish() {
    services_.ShowMessage(kFinishedMessage);
    Close();
}

}  // namespace tovelbra
