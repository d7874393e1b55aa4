/*
 * Checks the designed main form against fixed expectations. Its menu tree is compared row by row
 * with a tab-separated table of name, caption and kind, and its parent links are spot-checked.
 * Selected controls are checked for design-time text, visibility, tab order, input mode and
 * colour.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "main/main1_form.h"

namespace {

// Turns a kind into the word the table uses; "?" covers any value outside the listed cases.
std::string KindWord(vcl::MenuKind k) {
    switch (k) {
        case vcl::MenuKind::Menu:
            return "menu";
        case vcl::MenuKind::Submenu:
            return "submenu";
        case vcl::MenuKind::Command:
            return "command";
        case vcl::MenuKind::Check:
            return "check";
        case vcl::MenuKind::Separator:
            return "separator";
    }
    return "?";
}

// The kind column of the expected table names the kind first ("radio, check" is a check item);
// "short cut KEY" names the item's key.
std::string ExpectedKind(const std::string& column) {
    // "submenu" is tried before "menu" because every submenu column also contains "menu". A column
    // naming no kind comes back whole, so the mismatch shows it.
    for (const char* word : {"submenu", "menu", "command", "separator", "check"})
        if (column.find(word) != std::string::npos) return word;
    return column;
}

// For "check, short cut F5" the words start at 7 and the key at 17. With no comma after it, find
// gives npos, so substr takes the rest, "F5". A column without the words yields an empty key.
std::string ExpectedShortCut(const std::string& column) {
    const std::string word = "short cut ";
    const std::size_t at = column.find(word);
    if (at == std::string::npos) return {};
    const std::size_t from = at + word.size();
    return column.substr(from, column.find(',', from) - from);
}

TEST(MainFormMenu, TreeInMenuOrderWithCaptionsAndKinds) {
    vcl::Application app;
    TForm1Design form(app);
    std::vector<vcl::MenuItem*> items;
    // Collects the items in the order ForEachMenuItem visits them, which must be the table's row
    // order.
    vcl::ForEachMenuItem(form.MainMenu(), [&](vcl::MenuItem& m) { items.push_back(&m); });

    std::ifstream in(MIRVAK_TEST_DATA_DIR "/model/menu.tsv");
    ASSERT_TRUE(in) << "missing menu table";
    std::string line;
    std::size_t i = 0;
    while (std::getline(in, line)) {
        std::istringstream cells(line);
        std::string name, caption, kind;
        std::getline(cells, name, '\t');
        std::getline(cells, caption, '\t');
        std::getline(cells, kind, '\t');
        // A table longer than the menu stops here; the check after the loop catches a menu longer
        // than the table.
        ASSERT_LT(i, items.size()) << "menu ends before " << name;
        EXPECT_EQ(items[i]->Name(), name) << "item " << i;
        EXPECT_EQ(items[i]->Caption(), caption) << name;
        EXPECT_EQ(KindWord(items[i]->Kind()), ExpectedKind(kind)) << name;
        // An item is a radio item exactly when its kind is check and its column mentions radio.
        EXPECT_EQ(items[i]->RadioItem(), kind.find("radio") != std::string::npos &&
                                             items[i]->Kind() == vcl::MenuKind::Check)
            << name;
        EXPECT_EQ(items[i]->ShortCut(), ExpectedShortCut(kind)) << name;
        EXPECT_TRUE(items[i]->Visible()) << "every item is shown at creation: " << name;
        ++i;
    }
    EXPECT_EQ(i, items.size());
}

TEST(MainFormMenu, ItemsBelongToTheirMenus) {
    vcl::Application app;
    TForm1Design form(app);
    EXPECT_EQ(form.N10.Parent(), &form.J2);
    EXPECT_EQ(form.N18.Parent(), &form.N14);
    EXPECT_EQ(form.N26.Parent(), &form.N19);
    EXPECT_EQ(form.Q1.Parent(), &form.HelpH2);
    EXPECT_EQ(form.E1.Parent(), &form.HelpH2);
    EXPECT_EQ(form.J2.Parent(), &form.HelpH2);
    EXPECT_EQ(form.FileE1.Parent(), &form.I1);
    EXPECT_EQ(form.D2.Parent(), &form.J1);
    ASSERT_FALSE(form.HelpH1.Items().empty());
    EXPECT_EQ(form.HelpH1.Items().front(), &form.M3) << "説明書 comes first in Help";
}

// RG_BL starts hidden with no selected item (-1). ComboBox1 has tab order 0 and REdit18 has 36.
TEST(MainFormControls, DesignStateOfTheInputs) {
    vcl::Application app;
    TForm1Design form(app);
    EXPECT_EQ(form.Caption(), "Mirvak");
    EXPECT_EQ(form.GetFont().name, "ＭＳ ゴシック");
    EXPECT_EQ(form.GetFont().height_px, 12);
    EXPECT_EQ(form.REdit7.Text(), "REdit7");
    EXPECT_TRUE(form.REdit7.RightAligned());
    EXPECT_EQ(form.ComboBox1.TabOrder(), 0);
    EXPECT_EQ(form.REdit18.TabOrder(), 36);
    EXPECT_EQ(form.RG_BL.Items(), (std::vector<std::string>{"D10", "D10,13", "D13"}));
    EXPECT_EQ(form.RG_BL.ItemIndex(), -1);
    EXPECT_FALSE(form.RG_BL.Visible());
    EXPECT_FALSE(form.Button3.Visible());
    EXPECT_TRUE(form.Button4.Visible());
    EXPECT_EQ(form.Button1.Caption(), "ＣＢ設定");
    EXPECT_EQ(form.Button2.Caption(), "鉄筋設定");
    EXPECT_EQ(form.Label21.Caption(), "Label21");
    EXPECT_FALSE(form.Label21.Visible());
    ASSERT_TRUE(form.Image1.GetPicture());
    EXPECT_EQ(form.Image1.GetPicture()->width, 520);
    EXPECT_EQ(form.Image1.GetPicture()->height, 600);
    EXPECT_FALSE(form.Image2.Visible());
    EXPECT_EQ(form.REdit1.Ime(), vcl::ImeMode::Off);
    EXPECT_EQ(form.REdit2.Ime(), vcl::ImeMode::Disable);
    EXPECT_EQ(form.ComboBox4.Ime(), vcl::ImeMode::On);
    EXPECT_EQ(form.StaticText1.BackColor(), 0x000080u);
    EXPECT_EQ(form.StaticText2.BackColor(), 0x008000u);
}

}  // namespace
