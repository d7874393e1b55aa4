#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "main/main1.h"
#include "platform/codec.h"

namespace {

// A pick-up name as its section line gives it back: without the blanks and control characters
// around it, which reading a property file drops.
std::string SectionName(std::string_view name) {
    const auto blank = [](char c) { return static_cast<unsigned char>(c) <= 0x20; };
    while (!name.empty() && blank(name.front())) name.remove_prefix(1);
    while (!name.empty() && blank(name.back())) name.remove_suffix(1);
    return std::string(name);
}

}  // namespace

void TForm1::ComboBox1DropDown() {
    Form2().ListBox1.Clear();
    PrevPickIndex = ComboBox1.ItemIndex();
}

void TForm1::ComboBox1Change() {
    if (ComboBox1.ItemIndex() == PrevPickIndex) return;
    // The screen still holds the pick-up of PrevPickIndex: it is saved under that entry's name.
    // When the save or the load fails, the box goes back to the pick-up on screen, so that no
    // later save stores it under another name.
    if (!ListOutPut(ComboBox1.Item(PrevPickIndex), PropertyFile) ||
        !ListInput(ComboBox1.Text(), PropertyFile)) {
        ComboBox1.SetItemIndex(PrevPickIndex);
        return;
    }
    PrevPickIndex = ComboBox1.ItemIndex();
}

void TForm1::ComboBox2Change() {
    const int index = ComboBox2.ItemIndex();
    if (ComboBox4.ItemIndex() == index) return;
    ComboBox4.SetItemIndex(index);
    if (index < 0) ComboBox4.SetText("");
}

void TForm1::Button4Click() {
    const std::optional<std::string> answer =
        Services().InputBox({"新規の拾い名称", "追加する名称を", ""});
    if (!answer) return;
    const std::string name = SectionName(vcl::NormalizeCp932(*answer));
    if (name.empty()) return;
    Form2().ListBox1.Clear();
    const std::string shown = ComboBox1.Text();
    if (ComboBox1.IndexOf(shown) >= 0 && !ListOutPut(shown, PropertyFile)) return;
    // Section names ignore letter case: a name that differs from a pick-up's only so is that
    // pick-up, and a blank record saved under it would replace the stored one.
    const std::vector<std::string>& entries = ComboBox1.Items();
    if (std::any_of(entries.begin(), entries.end(),
                    [&](const std::string& e) { return vcl::SameIniName(e, name); }))
        return;

    ComboBox1.AddItem(name);
    ComboBox1.SetText(name);
    ActList();
    if (!ListOutPut(name, PropertyFile)) {
        // The property file holds no such pick-up: the entry goes again and the blank screen
        // stays without a name.
        ComboBox1.DeleteItem(static_cast<int>(ComboBox1.Items().size()) - 1);
        ComboBox1.SetItemIndex(-1);
        ComboBox1.SetText("");
        PrevPickIndex = -1;
        return;
    }
    ListInput(name, PropertyFile);
    const int last = static_cast<int>(ComboBox1.Items().size()) - 1;
    ComboBox1.SetItemIndex(last);
    PrevPickIndex = last;
    if (ComboBox1.Items().size() >= 2) Button3.SetVisible(true);
}

void TForm1::Button3Click() {
    if (!Services().Ask("本当に削除してよろしいですか？", vcl::QuestionKind::Warning)) return;
    const int index = ComboBox1.ItemIndex();
    if (index <= 0) return;
    Form2().ListBox1.Clear();
    {
        std::optional<vcl::IniFile> property = LoadIni(PropertyFile);
        if (!property) return;
        property->EraseSection(ComboBox1.Item(index));
        if (!SaveIni(*property)) return;
    }
    ComboBox1.DeleteItem(index);
    ComboBox1.SetItemIndex(0);
    PrevPickIndex = 0;
    ActList();
    ListInput(ComboBox1.Text(), PropertyFile);
    Button3.SetVisible(ComboBox1.Items().size() >= 2);
}

bool TForm1::LoadEntry(int index) {
    ComboBox1.SetItemIndex(index);
    PrevPickIndex = index;
    return ListInput(ComboBox1.Item(index), PropertyFile);
}

bool TForm1::SaveAndShowFirst() {
    if (!ListOutPut(ComboBox1.Text(), PropertyFile)) return false;
    ComboBox1.SetItemIndex(0);
    ComboBox1.SetText(ComboBox1.Item(0));
    PrevPickIndex = 0;
    return ListInput(ComboBox1.Item(0), PropertyFile);
}
