// The pick-up record key by key, the click handlers a load runs, the blank pick-up, the property
// dialog and a property file that cannot be looked at.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "main_test_support.h"
#include "platform/filesys.h"
#include "platform/ini_file.h"

namespace {

using RecordKeys = mt::PropertyTest;

// Where a loaded value shows.
struct LoadedValue {
    const char* key;
    const char* value;
    // Reads back what the form shows for the key, in the same text form as `value`, so one
    // comparison covers edits, combo boxes, captions, radio indices and check marks alike.
    std::function<std::string(const TForm1&)> shown;
};

std::string Text(const vcl::Edit& e) { return e.Text(); }
// A radio group's selection is compared as its decimal ItemIndex, so index 2 reads "2" and no
// selection would read "-1".
std::string Index(const vcl::RadioGroup& rg) { return std::to_string(rg.ItemIndex()); }
// Check marks are stored in the record as "1" and "0", so a mark is turned into those texts before
// it is compared.
std::string Mark(bool checked) { return checked ? "1" : "0"; }
// Menu conditions are compared through the number MarkedCode gives for the condition's group, not
// through a menu item's mark.
std::string Code(const TForm1& f, TForm1::Condition c) { return std::to_string(f.MarkedCode(c)); }

TEST_F(RecordKeys, EachKeyLoadsIntoItsControlAndSavesBackUnderTheSameKey) {
    // Each key of the pick-up record appears once, with a value that differs from the blank
    // pick-up. For 根入差 the stored "1" shows as N4 marked and N5 not marked.
    const std::vector<LoadedValue> values = {
        {"延長さ", "1000", [](const TForm1& f) { return Text(f.REdit1); }},
        {"仕上高表", "1100", [](const TForm1& f) { return Text(f.REdit2); }},
        {"仕上高裏", "1200", [](const TForm1& f) { return Text(f.REdit3); }},
        {"根入長", "300", [](const TForm1& f) { return Text(f.REdit4); }},
        {"均しｺﾝ", "50", [](const TForm1& f) { return Text(f.REdit5); }},
        {"砕石", "100", [](const TForm1& f) { return Text(f.REdit6); }},
        {"ﾍﾞｰｽ幅", "900", [](const TForm1& f) { return Text(f.REdit7); }},
        {"幅", "150", [](const TForm1& f) { return Text(f.REdit8); }},
        {"ﾍﾞｰｽ厚", "200", [](const TForm1& f) { return Text(f.REdit9); }},
        {"表面仕上", "表", [](const TForm1& f) { return f.ComboBox2.Text(); }},
        {"裏面仕上", "裏", [](const TForm1& f) { return f.ComboBox3.Text(); }},
        {"天端仕上", "天", [](const TForm1& f) { return f.ComboBox4.Text(); }},
        {"水抜有無", "1", [](const TForm1& f) { return Mark(f.CheckBox2.Checked()); }},
        {"水抜Ｐ", "2000", [](const TForm1& f) { return Text(f.REdit10); }},
        {"ＣＢ有無", "1", [](const TForm1& f) { return Mark(f.CheckBox3.Checked()); }},
        {"ＣＢ表面", "塊表", [](const TForm1& f) { return f.CB_H.Caption(); }},
        {"ＣＢ裏面", "塊裏", [](const TForm1& f) { return f.CB_U.Caption(); }},
        {"ＣＢ天端", "塊天", [](const TForm1& f) { return f.CB_T.Caption(); }},
        {"ＣＢＨ", "600", [](const TForm1& f) { return Text(f.REdit11); }},
        {"ＣＢＷ", "120", [](const TForm1& f) { return Text(f.REdit16); }},
        {"鉄筋", "1", [](const TForm1& f) { return Mark(f.CheckBox1.Checked()); }},
        {"ベＰ", "201", [](const TForm1& f) { return Text(f.REdit12); }},
        {"縦Ｐ", "202", [](const TForm1& f) { return Text(f.REdit13); }},
        {"配Ｐ", "203", [](const TForm1& f) { return Text(f.REdit14); }},
        {"横Ｐ", "204", [](const TForm1& f) { return Text(f.REdit15); }},
        {"べ筋", "2", [](const TForm1& f) { return Index(f.RG_BL); }},
        {"縦筋", "1", [](const TForm1& f) { return Index(f.RG_TL); }},
        {"配筋", "0", [](const TForm1& f) { return Index(f.RG_HL); }},
        {"横筋", "2", [](const TForm1& f) { return Index(f.RG_YL); }},
        {"ベ複", "1", [](const TForm1& f) { return Mark(f.CheckBox5.Checked()); }},
        {"立複", "1", [](const TForm1& f) { return Mark(f.CheckBox6.Checked()); }},
        {"根切要項", "3", [](const TForm1& f) { return Code(f, TForm1::Condition::Ne); }},
        {"埋戻し土", "2", [](const TForm1& f) { return Code(f, TForm1::Condition::Ps); }},
        {"地業出幅", "2", [](const TForm1& f) { return Code(f, TForm1::Condition::Ad); }},
        {"根入差", "1", [](const TForm1& f) { return Mark(f.N4.Checked() && !f.N5.Checked()); }},
        {"簡易山止", "4", [](const TForm1& f) { return Code(f, TForm1::Condition::Sr); }},
        {"下地種類", "3", [](const TForm1& f) { return Code(f, TForm1::Condition::Sh); }},
        {"Level有無", "1", [](const TForm1& f) { return Mark(f.A1.Checked()); }},
        {"Level差", "-150", [](const TForm1& f) { return Text(f.REdit17); }},
        {"ベース", "0", [](const TForm1& f) { return Mark(f.B1.Checked()); }},
        {"Ｕ字溝", "0", [](const TForm1& f) { return Mark(f.U2.Checked()); }},
    };
    // The record is one section [P] with CRLF line ends and every key of the table in table order.
    std::string record = "[P]\r\n";
    for (const LoadedValue& v : values) record += std::string(v.key) + "=" + v.value + "\r\n";
    WriteProperty(record);
    // ASSERT stops the test here if the load fails, so the per-key checks never run against an
    // unloaded screen.
    ASSERT_TRUE(f.ListInput("P", file));
    // The key is streamed into a failure so the row that did not load can be named.
    for (const LoadedValue& v : values) EXPECT_EQ(v.shown(f), v.value) << v.key;
    // YH_H, YH_U and YH_T have no key of their own: they take the finish texts loaded into
    // ComboBox2, ComboBox3 and ComboBox4.
    EXPECT_EQ(f.YH_H.Caption(), "表");
    EXPECT_EQ(f.YH_U.Caption(), "裏");
    EXPECT_EQ(f.YH_T.Caption(), "天");

    // Emptying the file first means every key read back below was written by ListOutPut and not
    // left over from the loaded record.
    mt::WriteBytes(file, "");
    ASSERT_TRUE(f.ListOutPut("P", file));
    const vcl::IniFile saved = Saved();
    // The default "?" tells a missing key apart from one that was saved empty.
    for (const LoadedValue& v : values)
        EXPECT_EQ(saved.ReadString("P", v.key, "?"), v.value) << v.key;
    EXPECT_EQ(saved.ReadString("P", "歩掛", "?"), "") << "the rate is not used with the bars";
}

// No check box is set, so the pipes, block, bars and Level boxes are all off while their edits
// hold text.
TEST_F(RecordKeys, WithoutPipesBlockBarsOrLevelTheirValuesAreSavedEmpty) {
    f.REdit10.SetText("2000");
    f.CB_H.SetCaption("塊表");
    f.REdit11.SetText("600");
    f.REdit16.SetText("120");
    f.REdit12.SetText("200");
    f.REdit17.SetText("150");
    f.REdit18.SetText("65");
    // Each box saves as "0" and the values behind it as "", whatever their controls hold. With
    // bars off, 歩掛 is saved from REdit18, e.g. "65". ＣＢ笠木, never set here, saves "0".
    ASSERT_TRUE(f.ListOutPut("P", file));
    const std::pair<const char*, const char*> expected[] = {
        {"水抜有無", "0"}, {"水抜Ｐ", ""}, {"ＣＢ有無", "0"},  {"ＣＢ表面", ""},
        {"ＣＢＨ", ""},    {"ＣＢＷ", ""}, {"ＣＢ笠木", "0"},  {"鉄筋", "0"},
        {"ベＰ", ""},      {"歩掛", "65"}, {"Level有無", "0"}, {"Level差", ""},
    };
    const vcl::IniFile saved = Saved();
    for (auto [key, value] : expected) EXPECT_EQ(saved.ReadString("P", key, "?"), value) << key;
}

// Level差 reaches REdit17 whatever Level有無 says. The mark only decides A1 and whether REdit17 and
// Label20 are visible.
TEST_F(RecordKeys, TheLevelDifferenceIsLoadedAlsoWhenItsMarkIsOff) {
    struct Case {
        const char* used;
        bool shown;
    };
    // An empty Level有無 behaves like "0".
    for (const Case c : {Case{"0", false}, Case{"1", true}, Case{"", false}}) {
        WriteProperty(std::string("[P]\r\nLevel有無=") + c.used + "\r\nLevel差=150\r\n");
        // The result of the load is not checked here, only what it leaves on screen.
        f.ListInput("P", file);
        EXPECT_EQ(f.A1.Checked(), c.shown) << c.used;
        EXPECT_EQ(f.REdit17.Visible(), c.shown) << c.used;
        EXPECT_EQ(f.Label20.Visible(), c.shown) << c.used;
        EXPECT_EQ(f.REdit17.Text(), "150") << c.used;
    }
}

// A load over a screen in a given state: the check box handlers run only where a state changes.
struct HandlerCase {
    const char* name;
    bool before;  // the check box's state before the load
    const char* record;
    std::function<bool(const TForm1&)> expect;
};

// Each case starts from a blank pick-up and puts the three boxes in the opposite state to the
// record, so the load changes the box and the effects of its handler can be seen.
TEST_F(RecordKeys, ALoadRunsTheClickHandlersOfTheBoxesItChanges) {
    const HandlerCase cases[] = {
        {"bars off after on: the stored rate", true, "鉄筋=0\r\n歩掛=65\r\n",
         [](const TForm1& f) {
             // Bars turned off: Button2 hides, and REdit18 shows with the stored 歩掛.
             return !f.Button2.Visible() && f.REdit18.Visible() && f.REdit18.Text() == "65";
         }},
        {"bars off after on, no rate stored", true, "鉄筋=0\r\n",
         [](const TForm1& f) { return f.REdit18.Visible() && f.REdit18.Text().empty(); }},
        {"bars on after off", false, "鉄筋=1\r\n歩掛=65\r\n",
         [](const TForm1& f) {
             // Bars turned on: REdit18 hides and is left empty even though the record holds 歩掛=65.
             return f.Button2.Visible() && !f.REdit18.Visible() && f.REdit18.Text().empty();
         }},
        {"block on after off", false, "ＣＢ有無=1\r\n",
         [](const TForm1& f) { return f.Button1.Visible(); }},
        {"block off after on", true, "ＣＢ有無=0\r\n",
         [](const TForm1& f) { return !f.Button1.Visible() && f.REdit11.Text() == "0"; }},
        {"pipes on after off", false, "水抜有無=1\r\n",
         [](const TForm1& f) { return f.REdit10.Visible() && f.REdit10.Text() == "3000"; }},
        {"pipes off after on", true, "水抜有無=0\r\n水抜Ｐ=1\r\n",
         [](const TForm1& f) { return !f.REdit10.Visible() && f.REdit10.Text() == "0"; }},
    };
    for (const HandlerCase& c : cases) {
        // ActList resets the screen before each case so that no case inherits the state of the one
        // before it.
        f.ActList();
        for (vcl::CheckBox* box : {&f.CheckBox1, &f.CheckBox2, &f.CheckBox3})
            box->SetChecked(c.before);
        WriteProperty(std::string("[P]\r\n") + c.record);
        f.ListInput("P", file);
        EXPECT_TRUE(c.expect(f)) << c.name;
    }
}

// Every pick-up input is given a non-blank value, and a few things outside the pick-up (Q1,
// ComboBox1's text, YH_H, Button1's caption) are changed too.
TEST_F(RecordKeys, TheBlankPickUpSetsEveryInputAndKeepsWhatIsNotAPickUp) {
    f.ComboBox1.AddItem("A");
    f.ComboBox1.SetItemIndex(0);
    f.ComboBox2.SetItems({"表1", "表2"});
    f.ComboBox2.SetItemIndex(1);
    for (TREdit* e : {&f.REdit1, &f.REdit10, &f.REdit11, &f.REdit17}) e->SetText("9");
    for (vcl::CheckBox* box :
         {&f.CheckBox1, &f.CheckBox2, &f.CheckBox3, &f.CheckBox5, &f.CheckBox6})
        box->SetChecked(true);
    f.A1Click();
    f.D2Click();
    f.Q1Click();
    f.RG_YL.SetItemIndex(2);
    f.YH_H.SetCaption("壁");
    f.CB_T.SetCaption("塊");
    f.Button1.SetCaption("設定完了");
    // The queued yes answers the question B1Click asks.
    w.services.AnswerQuestion(true);
    f.B1Click();
    f.Label21.SetCaption("2");

    // The blank pick-up empties the edits, clears the checks and radio groups, and puts REdit18 at
    // "70" and Label21 at "1". The finish lists keep their items and only lose the selection.
    f.ActList();
    EXPECT_FALSE(f.B1.Checked() || f.U2.Checked());
    for (TREdit* e : {&f.REdit1, &f.REdit10, &f.REdit11, &f.REdit17}) EXPECT_EQ(e->Text(), "");
    EXPECT_FALSE(f.REdit10.Visible());
    EXPECT_FALSE(f.REdit17.Visible());
    EXPECT_FALSE(f.Label20.Visible());
    EXPECT_TRUE(f.REdit18.Visible());
    EXPECT_EQ(f.REdit18.Text(), "70");
    for (vcl::CheckBox* box :
         {&f.CheckBox1, &f.CheckBox2, &f.CheckBox3, &f.CheckBox5, &f.CheckBox6})
        EXPECT_FALSE(box->Checked()) << box->Name();
    EXPECT_FALSE(f.Button1.Visible() || f.Button2.Visible());
    EXPECT_FALSE(f.A1.Checked() || f.D2.Checked());
    EXPECT_EQ(f.ComboBox2.ItemIndex(), -1);
    EXPECT_EQ(f.ComboBox2.Text(), "");
    EXPECT_EQ(f.ComboBox2.Items().size(), 2u);
    EXPECT_EQ(f.RG_YL.ItemIndex(), -1);
    EXPECT_EQ(f.Label21.Caption(), "1");
    EXPECT_TRUE(f.REdit8.Visible()) << "the L-type wall layout";

    // What is not pick-up data survives the reset: the Q1 mark, ComboBox1's text, the YH_H caption
    // and Button1's caption.
    EXPECT_TRUE(f.Q1.Checked());
    EXPECT_EQ(f.ComboBox1.Text(), "A");
    EXPECT_EQ(f.YH_H.Caption(), "壁");
    EXPECT_EQ(f.Button1.Caption(), "設定完了");
}

TEST(PropertyDialog, AsksWithItsTitleFilterAndProposedName) {
    mt::TempFolder home;
    mt::Window w(home.Path());
    // The answer is queued before the call, and the request the dialog was opened with is read
    // from the first recorded event.
    w.services.AnswerOpenFile(home.File("a"));
    ASSERT_TRUE(w.f.SelectProperty());
    const vcl::OpenDialogRequest& asked = w.services.Events().front().open;
    EXPECT_EQ(asked.title, "物件の選択《表示拡張子以外は【不許可】》");
    EXPECT_EQ(asked.filter, "物件ファイル (*.Fa1)|*.Fa1");
    EXPECT_EQ(asked.file_name, "新規作成");
    // must_exist is false, so a new name can be typed in the dialog.
    EXPECT_FALSE(asked.must_exist);
    EXPECT_EQ(asked.initial_dir, home.Path()) << "no property yet: the current folder";
}

TEST(PropertyDialog, AnExistingPropertyShowsItsFirstPickUpAndIsWrittenBack) {
    mt::TempFolder home;
    mt::Window w(home.Path());
    TForm1& f = w.f;
    const std::string file = home.File("p.Fa1");
    // The file has spaces around "=", a comment line and an empty section B.
    mt::WriteBytes(file, mt::Cp932("[A]\r\nベース=1\r\n延長さ = 7\r\n; note\r\n[B]\r\n"));
    w.services.AnswerOpenFile(file);
    ASSERT_TRUE(f.SelectProperty());
    EXPECT_EQ(f.ComboBox1.Items(), (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(f.ComboBox1.Text(), "A");
    // PrevPickIndex 0 records that the first pick-up is the one on screen.
    EXPECT_EQ(f.PrevPickIndex, 0);
    // The caption is "Mirvak：" followed by the file name without its extension.
    EXPECT_EQ(f.Caption(), "Mirvak：p");
    EXPECT_TRUE(f.B1.Checked());
    EXPECT_EQ(f.REdit1.Text(), "7");
    // The file is written back with no spaces around "=", without the comment line, and with a
    // blank line closing each section.
    EXPECT_EQ(mt::ReadBytes(file), mt::Cp932("[A]\r\nベース=1\r\n延長さ=7\r\n\r\n[B]\r\n\r\n"));
    EXPECT_TRUE(w.services.Messages().empty());
}

// A property file whose name cannot be looked at (a link that leads to itself) is one that cannot
// be read: nothing is put on screen and the file is not written.
TEST_F(RecordKeys, AFileThatCannotBeLookedAtIsNotLoaded) {
    std::filesystem::create_symlink("物件.Fa1", file);
    f.REdit1.SetText("4200");
    // The load reports failure and leaves the screen as it was, so REdit1 keeps 4200.
    EXPECT_FALSE(f.ListInput("P", file));
    EXPECT_EQ(f.REdit1.Text(), "4200");
    ASSERT_EQ(w.services.Messages().size(), 1u);
    // rfind with position 0 checks that the message starts with the read-failure text, and the
    // full message is printed on failure.
    EXPECT_EQ(w.services.Messages()[0].rfind("ファイルを読み込めませんでした", 0), 0u)
        << w.services.Messages()[0];
    // The path is still the link, so no file was written over it.
    EXPECT_TRUE(std::filesystem::is_symlink(file));
}

}  // namespace
