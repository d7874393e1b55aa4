#include "main/ListIn.h"

#include <array>
#include <optional>
#include <utility>
#include <vector>

#include "main/UT_CLDir.h"
#include "main/finish_lists.h"
#include "main/main1.h"
#include "platform/convert.h"
#include "platform/filesys.h"
#include "platform/ini_file.h"
#include "platform/text_file.h"

namespace {

constexpr const char* kAskSuffix = "に登録しますか？";

}  // namespace

TLI_Menu::TLI_Menu(vcl::Application& app, TForm1& form1) : TLI_MenuDesign(app), form1_(form1) {
    form1_.editor_ = this;
    OnShow = [this] { FormShow(); };
    OnClose = [this] { FormCloseQuery(); };
    S1.OnClick = [this] { S1Click(); };
    Q1.OnClick = [this] { Q1Click(); };
    ListBox1.OnClick = [this] { ListBox1Click(); };
    ListBox2.OnClick = [this] { ListBox2Click(); };
    ListBox3.OnClick = [this] { ListBox3Click(); };
    Edit1.OnKeyPress = [this](char& key) { Edit1KeyPress(key); };
}

std::array<vcl::ListBox*, 3> TLI_Menu::Lists() { return {&ListBox1, &ListBox2, &ListBox3}; }

void TLI_Menu::FormShow() { EsttIn(form1_.DataFilePath()); }

void TLI_Menu::EsttIn(const std::string& file) {
    std::string bytes;
    std::string error;
    if (!vcl::ReadFileBytes(file, bytes, error)) {
        form1_.Services().ShowMessage(DataFileMissingMessage(FileDir(file)));
        Close();
        return;
    }
    const vcl::IniFile data = vcl::IniFile::FromBytes(std::move(bytes), file);
    const auto lists = Lists();
    for (int k = 0; k < 3; ++k) lists[k]->SetItems(FinishEntries(data, k));
}

bool TLI_Menu::EsttOut(const std::string& file) {
    // A file that cannot be read is never rewritten from nothing: its other sections would go.
    std::optional<vcl::IniFile> data = form1_.LoadIni(file);
    if (!data) return false;
    const auto lists = Lists();
    for (int n = 1; n <= kFinishLines; ++n)
        for (int k = 0; k < 3; ++k)
            data->WriteString(kFinishSections[k], FinishKey(n), lists[k]->Item(n - 1));
    return form1_.SaveIni(*data);
}

void TLI_Menu::S1Click() {
    const std::string file = form1_.DataFilePath();
    // Not written: the editor stays open with its edits.
    if (!EsttOut(file)) return;
    // The main window's activation reloads the shown pick-up.
    form1_.Show();
    // The finish boxes take the lists as stored; each keeps the text it shows. Should the file
    // not read back, they take the lists just written.
    const std::optional<vcl::IniFile> data = form1_.LoadIni(file);
    const auto lists = Lists();
    vcl::ComboBox* boxes[3] = {&form1_.ComboBox2, &form1_.ComboBox3, &form1_.ComboBox4};
    for (int k = 0; k < 3; ++k)
        boxes[k]->SetItems(data ? FinishEntries(*data, k) : lists[k]->Items());
    Close();
}

void TLI_Menu::Q1Click() { Close(); }

void TLI_Menu::FormCloseQuery() {
    form1_.Show();
    for (vcl::ListBox* list : Lists()) list->Clear();
    // The next opening starts with no line being edited.
    Edit1.SetVisible(false);
    Label4.SetVisible(false);
}

void TLI_Menu::ListBox1Click() { ListClick(0); }
void TLI_Menu::ListBox2Click() { ListClick(1); }
void TLI_Menu::ListBox3Click() { ListClick(2); }

void TLI_Menu::ListClick(int k) {
    const auto lists = Lists();
    const vcl::ListBox& list = *lists[k];
    // A click beside the lines selects none: there is no line to edit.
    if (list.ItemIndex() < 0) return;
    for (int j = 0; j < 3; ++j)
        if (j != k) lists[j]->SetItemIndex(-1);
    if (!Edit1.Visible()) {
        Edit1.SetVisible(true);
        Label4.SetVisible(true);
    }
    Label4.SetCaption(kFinishSections[k]);
    Label5.SetCaption(std::to_string(list.ItemIndex()));
    Edit1.SetText(list.Item(list.ItemIndex()));
}

void TLI_Menu::Edit1KeyPress(char& key) {
    if (key != 13) return;
    const std::string target = Label4.Caption();
    if (!form1_.Services().Ask(target + kAskSuffix, vcl::QuestionKind::Information)) return;
    const int index = vcl::StrToIntOpt(Label5.Caption()).value_or(-1);
    const auto lists = Lists();
    for (int k = 0; k < 3; ++k) {
        if (target == kFinishSections[k]) {
            lists[k]->SetItem(index, Edit1.Text());
            break;
        }
    }
    Edit1.SetVisible(false);
    Label4.SetVisible(false);
}
