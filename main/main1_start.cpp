#include <vector>

#include "main/UT_CLDir.h"
#include "main/finish_lists.h"
#include "main/main1.h"
#include "platform/filesys.h"

namespace {

constexpr const char* kBadArgumentMessage = "現在パラメータは使用しませんのでやり直して下さい :-P";
constexpr const char* kOutputSection = "出力ファイル名";
constexpr const char* kEndWithoutSavingQuestion =
    "編集した内容は保存されていません。保存せずに終了しますか？";

}  // namespace

std::string DataFileMissingMessage(const std::string& folder) {
    return "データファイルが見つかりません\n\r実行ファイルと同じ【" + folder +
           "】に\n\r【Qrtt.dat】をCopyして下さい";
}

void TForm1::FormCreate() {
    N30.SetVisible(false);
    FileE1.SetVisible(false);
    // The argument decides before any file is read.
    const std::string& argument = settings_.first_argument;
    const bool hidden_mode = argument == settings_.access_code;
    if (!argument.empty() && !hidden_mode) {
        Services().ShowMessage(kBadArgumentMessage);
        end_requested_ = true;
        App().Terminate();
        return;
    }
    // The finish labels hold finish names from the first load on; their design captions are
    // no finish names.
    for (vcl::Label* l : {&YH_H, &YH_U, &YH_T, &CB_H, &CB_U, &CB_T}) l->SetCaption("");
    ActList();
    if (hidden_mode) {
        N30.SetVisible(true);
        FileE1.SetVisible(true);
    }
}

void TForm1::FormActivate() {
    Label21.SetCaption("1");
    if (!ComboBox2.Items().empty()) {
        ActList();
    } else {
        EsttIn();
        if (App().Terminated()) return;
    }
    // The property file read for the pick-up names serves the first load too: nothing writes it
    // in between, so a second read would give the same.
    std::optional<vcl::IniFile> property;
    if (ComboBox1.Items().empty()) {
        std::vector<std::string> names;
        property = LoadIni(PropertyFile);
        if (property) names = property->ReadSections();
        ComboBox1.SetItems(std::move(names));
        ComboBox1.SetItemIndex(ComboBox1.Items().empty() ? -1 : 0);
        PrevPickIndex = ComboBox1.Items().empty() ? -1 : 0;
        SetCaption("Mirvak：" + FileTitle(PropertyFile));
    }
    if (property) {
        ListInputFrom(ComboBox1.Text(), *property);
    } else {
        ListInput(ComboBox1.Text(), PropertyFile);
    }
    Button3.SetVisible(!ComboBox1.Items().empty());
}

void TForm1::EsttIn() {
    const std::string path = DataFilePath();
    // Something of that name that is no regular file is refused by the read, naming the reason.
    if (!vcl::NameTaken(path)) {
        Services().ShowMessage(DataFileMissingMessage(vcl::GetCurrentDir()));
        EndAtStart();
        return;
    }
    {
        std::optional<vcl::IniFile> data = LoadIni(path);
        if (!data) {
            EndAtStart();
            return;
        }
        if (ComboBox2.Items().size() < kFinishLines) {
            vcl::ComboBox* boxes[3] = {&ComboBox2, &ComboBox3, &ComboBox4};
            for (int k = 0; k < 3; ++k)
                for (const std::string& entry : FinishEntries(*data, k)) boxes[k]->AddItem(entry);
        }
        PropertyFile = data->ReadString(kOutputSection, "DL", "");
        HomeDir = data->ReadString(kOutputSection, "TF", "");
        // A home folder that is gone (or one of another machine) is replaced like an empty one.
        if (HomeDir.empty() || !vcl::DirectoryExists(HomeDir)) {
            HomeDir = vcl::GetCurrentDir();
            data->WriteString(kOutputSection, "TF", HomeDir);
            if (!SaveIni(*data)) {
                EndAtStart();
                return;
            }
        }
    }
    if (PropertyFile.empty() || !vcl::FileExists(PropertyFile)) {
        if (!SelectProperty() && !App().Terminated()) EndAtStart();
    }
}

void TForm1::EndAtStart() {
    start_failed_ = true;
    Close();
}

void TForm1::FormCloseQuery(bool& can_close) {
    pick_up_saved_at_close_ = false;
    if (start_failed_ || end_requested_) return;
    EndSettingMode();
    pick_up_saved_at_close_ = ListOutPut(ComboBox1.Text(), PropertyFile);
    // The refusal has named the file and the reason; the edit is still on screen.
    if (!pick_up_saved_at_close_)
        can_close = Services().Ask(kEndWithoutSavingQuestion, vcl::QuestionKind::LosesWork);
}

void TForm1::FormClose() {
    if (start_failed_ || end_requested_ || !pick_up_saved_at_close_) return;
    std::optional<vcl::IniFile> data = LoadIni(DataFilePath());
    if (!data) return;
    WriteFactoryConditions(*data);
    SaveIni(*data);
}

// The shown pick-up is saved before another property is chosen, as every other way of leaving
// it does; a failed save ends the command.
void TForm1::F1Click() {
    EndSettingMode();
    if (!ListOutPut(ComboBox1.Text(), PropertyFile)) return;
    SelectProperty();
}

void TForm1::Exit1Click() { Close(); }
