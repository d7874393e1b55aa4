/*
 * Keeps the six condition groups of the 条件 menu in one table of menu items, status captions,
 * data-file keys and factory codes, and drives every group through it. Setting a code unmarks the
 * group's items, marks one and shows its status in the parent's caption; reading a code scans the
 * marks back. ActList resets the whole screen and then marks each group from section Default of
 * "Qrtt.dat", while N32 writes the marked codes back there.
 */
#include <array>

#include "main/main1.h"

namespace {

using Item = vcl::MenuItem TForm1Design::*;

struct GroupItem {
    Item item;
    const char* status;  // the parent's caption while this item is marked
};

// Only the first count entries of items are used; the rest are null padding, so every loop stops
// at count and never dereferences them.
struct Group {
    Item parent;
    const char* key;  // the key in the section Default of "Qrtt.dat"
    int factory_code;
    int count;
    std::array<GroupItem, 4> items;
};

// Indexed by TForm1::Condition; items in menu order, so item n-1 has the code n.
constexpr std::array<Group, 6> kGroups = {{
    {&TForm1Design::N1,
     "Ne",
     1,
     4,
     {{{&TForm1Design::S1, "根入要領：積算基準(&B)"},
       {&TForm1Design::Y1, "根入要領：余幅のみ(&B)"},
       {&TForm1Design::N6061, "根入要領：60度勾配(&B)"},
       {&TForm1Design::N4541, "根入要領：45度勾配(&B)"}}}},
    {&TForm1Design::N2,
     "Ad",
     1,
     3,
     {{{&TForm1Design::N1001, "出幅：100(&A)"},
       {&TForm1Design::N5051, "出幅：50(&A)"},
       {&TForm1Design::N001, "出幅：0(&A)"},
       {nullptr, nullptr}}}},
    {&TForm1Design::N3,
     "Nn",
     2,
     2,
     {{{&TForm1Design::N4, "根入れ差：有(&N)"},
       {&TForm1Design::N5, "根入れ差：無(&N)"},
       {nullptr, nullptr},
       {nullptr, nullptr}}}},
    {&TForm1Design::K2,
     "Sr",
     1,
     4,
     {{{&TForm1Design::N8, "簡易山止:なし"},
       {&TForm1Design::H1, "簡易山止:表面"},
       {&TForm1Design::U1, "簡易山止:裏面"},
       {&TForm1Design::R2, "簡易山止:両面"}}}},
    {&TForm1Design::N21,
     "Sh",
     1,
     4,
     {{{&TForm1Design::N22, "仕上下地:打放"},
       {&TForm1Design::M1, "仕上下地:ﾓﾙﾀﾙ"},
       {&TForm1Design::N110, "仕上下地:特殊[打放有]"},
       {&TForm1Design::N23, "仕上下地:特殊[打放無]"}}}},
    {&TForm1Design::S2,
     "Ps",
     1,
     2,
     {{{&TForm1Design::K3, "埋戻:根切り土使用"},
       {&TForm1Design::M2, "埋戻:搬入土使用"},
       {nullptr, nullptr},
       {nullptr, nullptr}}}},
}};

// The table's order must match the enumerators of TForm1::Condition, since the enum value is the
// index: Ps is sixth here although its menu comes second.
const Group& GroupOf(TForm1::Condition c) { return kGroups[static_cast<std::size_t>(c)]; }

constexpr const char* kDefaultSection = "Default";

}  // namespace

// The group is unmarked first, so a code outside 1..count (for example 0, or 3 for Nn) leaves
// every item unmarked and the parent caption as it was.
void TForm1::SetCondition(Condition c, int code) {
    const Group& g = GroupOf(c);
    for (int i = 0; i < g.count; ++i) (this->*g.items[i].item).SetChecked(false);
    if (code < 1 || code > g.count) return;
    const GroupItem& chosen = g.items[static_cast<std::size_t>(code - 1)];
    (this->*g.parent).SetCaption(chosen.status);
    (this->*chosen.item).SetChecked(true);
}

// When several items are marked the last one wins: marks on items 1 and 3 give 3.
int TForm1::MarkedCode(Condition c) const {
    const Group& g = GroupOf(c);
    int code = 0;
    for (int i = 0; i < g.count; ++i)
        if ((this->*g.items[static_cast<std::size_t>(i)].item).Checked()) code = i + 1;
    return code;
}

// Writes only the factory codes, whatever is marked now.
void TForm1::WriteFactoryConditions(vcl::IniFile& data) {
    for (const Group& g : kGroups) data.WriteInteger(kDefaultSection, g.key, g.factory_code);
}

void TForm1::SelectrNe(int code) { SetCondition(Condition::Ne, code); }
void TForm1::SelectrAd(int code) { SetCondition(Condition::Ad, code); }
void TForm1::SelectrNn(int code) { SetCondition(Condition::Nn, code); }
void TForm1::SelectrSr(int code) { SetCondition(Condition::Sr, code); }
void TForm1::SelectrSh(int code) { SetCondition(Condition::Sh, code); }
void TForm1::SelectrPs(int code) { SetCondition(Condition::Ps, code); }

void TForm1::S1Click() { SelectrNe(1); }
void TForm1::Y1Click() { SelectrNe(2); }
void TForm1::N6061Click() { SelectrNe(3); }
void TForm1::N4541Click() { SelectrNe(4); }
void TForm1::K3Click() { SelectrPs(1); }
void TForm1::M2Click() { SelectrPs(2); }
void TForm1::N1001Click() { SelectrAd(1); }
void TForm1::N5051Click() { SelectrAd(2); }
void TForm1::N001Click() { SelectrAd(3); }
void TForm1::N4Click() { SelectrNn(1); }
void TForm1::N5Click() { SelectrNn(2); }
void TForm1::N8Click() { SelectrSr(1); }
void TForm1::H1Click() { SelectrSr(2); }
void TForm1::U1Click() { SelectrSr(3); }
void TForm1::R2Click() { SelectrSr(4); }
void TForm1::N22Click() { SelectrSh(1); }
void TForm1::M1Click() { SelectrSh(2); }
void TForm1::N110Click() { SelectrSh(3); }
void TForm1::N23Click() { SelectrSh(4); }

// The field is emptied on both toggles, so turning the check off and on again loses the entered
// value.
void TForm1::A1Click() {
    A1.SetChecked(!A1.Checked());
    Label20.SetVisible(A1.Checked());
    REdit17.SetVisible(A1.Checked());
    REdit17.SetText("");
}

void TForm1::D2Click() { D2.SetChecked(!D2.Checked()); }
void TForm1::Q1Click() { Q1.SetChecked(!Q1.Checked()); }

void TForm1::N32Click() {
    if (!Services().Ask("現在の条件をデフォルトとして設定しますか？",
                        vcl::QuestionKind::Information))
        return;
    std::optional<vcl::IniFile> data = LoadIni(DataFilePath());
    if (!data) return;
    // Menu order of the groups: 根切要項, 埋戻し土, 地業出幅, 根入差有無, 簡易山止, 下地.
    for (Condition c : {Condition::Ne, Condition::Ps, Condition::Ad, Condition::Nn, Condition::Sr,
                        Condition::Sh}) {
        const Group& g = GroupOf(c);
        for (int i = 0; i < g.count; ++i)
            if ((this->*g.items[static_cast<std::size_t>(i)].item).Checked())
                data->WriteInteger(kDefaultSection, g.key, i + 1);
    }
    SaveIni(*data);
}

// Clears every input, checkbox, finish box and rebar choice of the screen, unmarks both structure
// kinds, and redraws the layouts only once HomeDir is known.
void TForm1::ActList() {
    B1.SetChecked(false);
    U2.SetChecked(false);
    if (!HomeDir.empty()) {
        EquBase();
        Ditch();
    }
    for (TREdit* e : {&REdit1, &REdit2, &REdit3, &REdit4, &REdit5, &REdit6, &REdit7, &REdit8,
                      &REdit9, &REdit10})
        e->SetText("");
    REdit10.SetVisible(false);
    for (TREdit* e : {&REdit11, &REdit12, &REdit13, &REdit14, &REdit15, &REdit16, &REdit17})
        e->SetText("");
    REdit17.SetVisible(false);
    // REdit18 is the one field given a value here rather than emptied.
    REdit18.SetText("70");
    REdit18.SetVisible(true);
    for (vcl::CheckBox* box : {&CheckBox1, &CheckBox2, &CheckBox3, &CheckBox5, &CheckBox6})
        box->SetChecked(false);
    A1.SetChecked(false);
    D2.SetChecked(false);
    for (vcl::ComboBox* box : {&ComboBox2, &ComboBox3, &ComboBox4}) {
        box->SetItemIndex(-1);
        box->SetText("");
    }
    for (vcl::RadioGroup* rg : {&RG_BL, &RG_HL, &RG_TL, &RG_YL}) rg->SetItemIndex(-1);
    Label20.SetVisible(false);
    Label21.SetCaption("1");

    // The defaults of the data file; a missing file or key gives the factory codes.
    const vcl::IniFile data(DataFilePath());
    // A missing key uses the group's factory code: with no Nn key the code is 2, so N5 is marked
    // and N3 shows "根入れ差：無(&N)".
    for (Condition c : {Condition::Ne, Condition::Ad, Condition::Nn, Condition::Sr, Condition::Sh,
                        Condition::Ps}) {
        const Group& g = GroupOf(c);
        SetCondition(c, data.ReadInteger(kDefaultSection, g.key, g.factory_code));
    }
}
