// The pick-up record: what the save writes and what the load puts on screen.
#include <gtest/gtest.h>

#include "main_test_support.h"
#include "platform/ini_file.h"

namespace {

using Record = mt::PropertyTest;

// When both kind keys are 1, the load treats the record as a wall: neither B1 nor U2 ends up
// checked and REdit8 stays shown. The save that follows writes 0 to both keys, and Label21 names
// layout 1.
TEST_F(Record, BothKindsStoredLoadAsAWallAndSaveAsNeither) {
    WriteProperty("[P]\r\nベース=1\r\nＵ字溝=1\r\n");
    ASSERT_TRUE(f.ListInput("P", file));
    EXPECT_FALSE(f.B1.Checked());
    EXPECT_FALSE(f.U2.Checked());
    EXPECT_TRUE(f.REdit8.Visible());
    ASSERT_TRUE(f.ListOutPut("P", file));
    EXPECT_EQ(Saved().ReadString("P", "ベース", "?"), "0");
    EXPECT_EQ(Saved().ReadString("P", "Ｕ字溝", "?"), "0");
    EXPECT_EQ(f.Label21.Caption(), "1");
}

// Each case is a stored record with the check box and pitch the load should show. 水抜有無=1 with no
// 水抜Ｐ falls back to 3000. Any value other than 1, even "x", unchecks the box and shows "0"
// whatever pitch is stored.
TEST_F(Record, WeepPipePitchDefaultsTo3000AndShowsZeroWithoutPipes) {
    struct Case {
        const char* record;
        bool checked;
        const char* pitch;
    };
    const Case cases[] = {
        {"水抜有無=1\r\n", true, "3000"},
        {"水抜有無=1\r\n水抜Ｐ=1500\r\n", true, "1500"},
        {"水抜有無=0\r\n水抜Ｐ=1500\r\n", false, "0"},
        {"水抜有無=x\r\n水抜Ｐ=1500\r\n", false, "0"},
    };
    // The same form is reused, so each case rewrites the property before loading it, and the pitch
    // edit's visibility must follow the check box every time.
    for (const Case& c : cases) {
        WriteProperty(std::string("[P]\r\n") + c.record);
        f.ListInput("P", file);
        EXPECT_EQ(f.CheckBox2.Checked(), c.checked) << c.record;
        EXPECT_EQ(f.REdit10.Text(), c.pitch) << c.record;
        EXPECT_EQ(f.REdit10.Visible(), c.checked) << c.record;
    }
}

// A size is selected and a pitch typed on the fresh form, yet the save writes 0 for each size key
// and an empty value for each pitch key. Only the rate 歩掛 is written as typed.
TEST_F(Record, RebarOffStoresZeroSizesAndLoadsNoSizeWhateverIsStored) {
    f.RG_BL.SetItemIndex(2);
    f.REdit12.SetText("200");
    f.REdit18.SetText("80");
    ASSERT_TRUE(f.ListOutPut("P", file));
    vcl::IniFile saved = Saved();
    for (const char* key : {"べ筋", "縦筋", "配筋", "横筋"})
        EXPECT_EQ(saved.ReadString("P", key, "?"), "0") << key;
    for (const char* key : {"ベＰ", "縦Ｐ", "配Ｐ", "横Ｐ"})
        EXPECT_EQ(saved.ReadString("P", key, "?"), "") << key;
    EXPECT_EQ(saved.ReadString("P", "歩掛", "?"), "80");

    // With 鉄筋=0, stored sizes are ignored. All four groups load with no selection, even RG_BL,
    // which was set to 1 just before, and REdit12 is blanked. 歩掛 loads and its edit is shown.
    WriteProperty("[P]\r\n鉄筋=0\r\n歩掛=75\r\nべ筋=2\r\n縦筋=1\r\nベＰ=300\r\n");
    f.RG_BL.SetItemIndex(1);
    f.ListInput("P", file);
    for (const vcl::RadioGroup* rg : {&f.RG_BL, &f.RG_TL, &f.RG_HL, &f.RG_YL})
        EXPECT_EQ(rg->ItemIndex(), -1) << rg->Name();
    EXPECT_EQ(f.REdit12.Text(), "");
    EXPECT_EQ(f.REdit18.Text(), "75");
    EXPECT_TRUE(f.REdit18.Visible());
}

// With 鉄筋=1 the four sizes and pitches load, and the rate 歩掛 is blanked and hidden. The base main
// bar size comes from べ筋=2 (index 2), while ベ筋=1 beside it is ignored. 配筋=7 lies outside the
// group, so nothing is selected.
TEST_F(Record, RebarOnLoadsSizesAndPitchesAndTheBaseMainBarKeyIsSpelledWithHiragana) {
    WriteProperty(
        "[P]\r\n鉄筋=1\r\n歩掛=75\r\nベＰ=200\r\n縦Ｐ=250\r\n配Ｐ=300\r\n横Ｐ=350\r\n"
        "ベ筋=1\r\nべ筋=2\r\n縦筋=0\r\n配筋=7\r\n横筋=1\r\nベ複=1\r\n立複=1\r\n");
    f.ListInput("P", file);
    EXPECT_TRUE(f.CheckBox1.Checked());
    EXPECT_TRUE(f.Button2.Visible());
    EXPECT_EQ(f.RG_BL.ItemIndex(), 2) << "read from べ筋 (hiragana), not ベ筋";
    EXPECT_EQ(f.RG_TL.ItemIndex(), 0);
    EXPECT_EQ(f.RG_HL.ItemIndex(), -1) << "a size out of range selects nothing";
    EXPECT_EQ(f.RG_YL.ItemIndex(), 1);
    EXPECT_EQ(f.REdit12.Text(), "200");
    EXPECT_EQ(f.REdit13.Text(), "250");
    EXPECT_EQ(f.REdit14.Text(), "300");
    EXPECT_EQ(f.REdit15.Text(), "350");
    EXPECT_EQ(f.REdit18.Text(), "");
    EXPECT_FALSE(f.REdit18.Visible());
    EXPECT_TRUE(f.CheckBox5.Checked() && f.CheckBox6.Checked());

    // The file is emptied first, so each byte found below can only come from this save. This
    // checks the CP932 encoding, the CR LF ends and the hiragana spelling of the written key.
    mt::WriteBytes(file, "");
    f.ListOutPut("P", file);
    const std::string bytes = mt::ReadBytes(file);
    EXPECT_NE(bytes.find("\x82\xd7\x8b\xd8=2\r\n"), std::string::npos) << "べ筋=2 in CP932";
    EXPECT_NE(bytes.find("\x83\x78\x82\x6f=200\r\n"), std::string::npos) << "ベＰ=200";
    EXPECT_NE(bytes.find("\x83\x78\x95\xa1=1\r\n"), std::string::npos) << "ベ複=1";
}

// Loading a section that is not there resets the screen to defaults. It blanks REdit1 and 歩掛, sets
// REdit11 and REdit16 to "0", clears CheckBox3 and the A1 mark set just before, and hides REdit17.
// The file's bytes stay as they were, so a load writes nothing.
TEST_F(Record, AMissingSectionLoadsAllDefaultsAndLeavesTheFileAsItWas) {
    WriteProperty("[Other]\r\n延長さ=5\r\n\r\n");
    const std::string before = mt::ReadBytes(file);
    f.REdit1.SetText("999");
    f.CheckBox3.SetChecked(true);
    f.A1Click();
    f.ListInput("Nobody", file);
    EXPECT_EQ(f.REdit1.Text(), "");
    EXPECT_FALSE(f.CheckBox3.Checked());
    EXPECT_EQ(f.REdit11.Text(), "0");
    EXPECT_EQ(f.REdit16.Text(), "0");
    EXPECT_EQ(f.REdit18.Text(), "");
    EXPECT_FALSE(f.A1.Checked());
    EXPECT_FALSE(f.REdit17.Visible());
    // Code 0 matches no item in these menu groups, while N5 is marked even with no record.
    for (vcl::MenuItem* m : {&f.S1, &f.K3, &f.N1001, &f.N8, &f.N22})
        EXPECT_FALSE(m->Checked()) << m->Name() << ": code 0 leaves the group unmarked";
    EXPECT_TRUE(f.N5.Checked()) << "the embedment difference always has a mark";
    EXPECT_EQ(mt::ReadBytes(file), before);
}

// Section names are matched ignoring letter case, full-width letters included. "wALL ａ" loads
// "Wall Ａ". The save under "WALL Ａ" overwrites it in place, keeping the stored spelling and adding
// no third section. "Ｂ" finds "ｂ".
TEST_F(Record, ANameDifferingOnlyInLetterCaseAddressesTheSameSection) {
    WriteProperty("[Wall Ａ]\r\n延長さ=5000\r\n\r\n[ｂ]\r\n延長さ=1\r\n\r\n");
    f.ListInput("wALL ａ", file);
    EXPECT_EQ(f.REdit1.Text(), "5000");
    f.REdit1.SetText("6000");
    f.ListOutPut("WALL Ａ", file);
    EXPECT_EQ(Saved().ReadSections(), (std::vector<std::string>{"Wall Ａ", "ｂ"}));
    EXPECT_EQ(Saved().ReadString("Wall Ａ", "延長さ", ""), "6000");
    f.ListInput("Ｂ", file);
    EXPECT_EQ(f.REdit1.Text(), "1");
}

// Wall finishes are set and CheckBox3 is checked before Button1Click. Text typed into ComboBox2
// afterwards is not what gets saved: 表面仕上 keeps the wall finish held at that click. The ＣＢ
// finishes are the CB_ captions as they were then.
TEST_F(Record, BlockModeSavesTheParkedWallFinishesAndTheBlockFinishesOfItsStart) {
    f.ComboBox2.SetText("壁表");
    f.ComboBox3.SetText("壁裏");
    f.ComboBox4.SetText("壁天");
    f.CheckBox3.SetChecked(true);
    f.CB_H.SetCaption("塊表");
    f.CB_U.SetCaption("塊裏");
    f.CB_T.SetCaption("塊天");
    f.Button1Click();
    f.ComboBox2.SetText("typed");
    f.REdit11.SetText("400");
    f.REdit16.SetText("150");
    f.ListOutPut("P", file);
    vcl::IniFile saved = Saved();
    const std::pair<const char*, const char*> expected[] = {
        {"表面仕上", "壁表"}, {"裏面仕上", "壁裏"}, {"天端仕上", "壁天"},
        {"ＣＢ有無", "1"},    {"ＣＢ表面", "塊表"}, {"ＣＢ裏面", "塊裏"},
        {"ＣＢ天端", "塊天"}, {"ＣＢＨ", "400"},    {"ＣＢＷ", "150"},
    };
    for (auto [key, value] : expected) EXPECT_EQ(saved.ReadString("P", key, "?"), value) << key;
    EXPECT_FALSE(saved.ValueExists("P", "ＣＢ笠木")) << "written only without a block";

    // Reloading puts the held wall finish back on YH_H and the block values on the CB_ captions
    // and REdit11.
    f.ListInput("P", file);
    EXPECT_EQ(f.YH_H.Caption(), "壁表");
    EXPECT_EQ(f.CB_T.Caption(), "塊天");
    EXPECT_EQ(f.REdit11.Text(), "400");
}

// After N4Click, SelectrSr(0) and an accepted U2Click, the save writes exactly these 43 keys in
// this order. It stores 根入差 1, 簡易山止 0 and Ｕ字溝 1, and Label21 then shows the ditch layout code 3.
TEST_F(Record, SaveWritesTheFortyThreeKeysInOrderAndSetsTheLayoutCode) {
    f.N4Click();
    f.SelectrSr(0);
    w.services.AnswerQuestion(true);
    f.U2Click();
    f.ListOutPut("P", file);
    const std::vector<std::string> keys = Saved().ReadSection("P");
    const std::vector<std::string> expected = {
        "延長さ",   "仕上高表", "仕上高裏", "根入長",   "均しｺﾝ",    "砕石",     "ﾍﾞｰｽ幅",
        "幅",       "ﾍﾞｰｽ厚",   "歩掛",     "表面仕上", "裏面仕上",  "天端仕上", "水抜有無",
        "水抜Ｐ",   "ＣＢ有無", "ＣＢ表面", "ＣＢ裏面", "ＣＢ天端",  "ＣＢＨ",   "ＣＢＷ",
        "ＣＢ笠木", "鉄筋",     "ベＰ",     "縦Ｐ",     "配Ｐ",      "横Ｐ",     "べ筋",
        "縦筋",     "配筋",     "横筋",     "ベ複",     "立複",      "根切要項", "埋戻し土",
        "地業出幅", "根入差",   "簡易山止", "下地種類", "Level有無", "Level差",  "ベース",
        "Ｕ字溝"};
    EXPECT_EQ(keys, expected);
    EXPECT_EQ(Saved().ReadString("P", "根入差", ""), "1");
    EXPECT_EQ(Saved().ReadString("P", "簡易山止", ""), "0");
    EXPECT_EQ(Saved().ReadString("P", "Ｕ字溝", ""), "1");
    EXPECT_EQ(f.Label21.Caption(), "3");
}

// With an empty name both calls report success, yet no file appears in the home folder.
TEST_F(Record, AnEmptyNameNeitherSavesNorLoads) {
    EXPECT_TRUE(f.ListOutPut("", file));
    EXPECT_TRUE(f.ListInput("", file));
    EXPECT_TRUE(home.Entries().empty());
}

// layout_code is Label21's caption before the load, that is, the layout already on screen.
struct SwitchCase {
    const char* layout_code;
    const char* record;
    std::vector<std::string> pictures;  // in the order the layout routines load them
    const char* loaded_code;            // the code of the layout the load leaves on screen
};

// For each layout on screen and each stored kind, the load requests only the pictures needed to
// reach the stored layout. For example, starting from "2" and loading Ｕ字溝=1 requests 擁壁１.bmp and
// then Ｕ字側溝.bmp, and leaves "3". Loading the kind already shown requests nothing.
TEST(RecordLayoutSwitch, RunsTheRoutinesOfTheTableAndNamesTheLoadedLayoutInLabel21) {
    const SwitchCase cases[] = {
        {"1", "", {}, "1"},
        {"1", "ベース=1", {"設備基礎.bmp"}, "2"},
        {"1", "Ｕ字溝=1", {"Ｕ字側溝.bmp"}, "3"},
        {"2", "", {"擁壁１.bmp"}, "1"},
        {"2", "ベース=1", {}, "2"},
        {"2", "Ｕ字溝=1", {"擁壁１.bmp", "Ｕ字側溝.bmp"}, "3"},
        {"3", "", {"擁壁１.bmp"}, "1"},
        {"3", "ベース=1", {"擁壁１.bmp", "設備基礎.bmp"}, "2"},
        {"3", "Ｕ字溝=1", {}, "3"},
        {"1", "ベース=1\r\nＵ字溝=1", {}, "1"},
    };
    mt::TempFolder home;
    const std::string file = home.File("p.Fa1");
    for (const SwitchCase& c : cases) {
        // A fresh window for each case keeps one case's layout from carrying into the next. Only
        // the file is shared, and it is rewritten each time.
        mt::Window w(home.Path());
        mt::WriteBytes(file, mt::Cp932(std::string("[P]\r\n") + c.record + "\r\n"));
        w.f.Label21.SetCaption(c.layout_code);
        // Requests made before ListInput, such as during the window's start, are skipped so that
        // only the load's own pictures are compared.
        const std::size_t before = w.services.PicturesRequested().size();
        w.f.ListInput("P", file);
        std::vector<std::string> loaded;
        for (std::size_t i = before; i < w.services.PicturesRequested().size(); ++i)
            loaded.push_back(w.services.PicturesRequested()[i].substr(home.Path().size() + 1));
        EXPECT_EQ(loaded, c.pictures) << c.layout_code << " " << c.record;
        EXPECT_EQ(w.f.Label21.Caption(), c.loaded_code) << c.layout_code << " " << c.record;
    }
}

}  // namespace
