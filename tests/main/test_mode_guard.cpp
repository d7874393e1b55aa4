// Commands that load, save or calculate a pick-up first leave an open setting mode as 設定完了
// does, so the wall finishes parked by the CB setting mode never become the block's, and the
// sheet is worked out from the pick-up as it stands outside the modes.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "main_test_support.h"
#include "platform/ini_file.h"

namespace {

// An L-type wall with a concrete block wall on top; with bars or with a rate.
std::string WallRecord(bool bars) {
    std::string record =
        "[A]\r\n延長さ=5000\r\n仕上高表=1000\r\n仕上高裏=500\r\n根入長=400\r\n均しｺﾝ=50\r\n"
        "砕石=100\r\nﾍﾞｰｽ幅=1200\r\n幅=200\r\nﾍﾞｰｽ厚=300\r\n歩掛=80\r\n表面仕上=壁表面\r\n"
        "裏面仕上=壁裏面\r\n天端仕上=壁天端\r\n水抜有無=0\r\nＣＢ有無=1\r\nＣＢ表面=ブロック表\r\n"
        "ＣＢ裏面=ブロック裏\r\nＣＢ天端=ブロック天\r\nＣＢＨ=600\r\nＣＢＷ=150\r\n";
    record += bars ? "鉄筋=1\r\nベＰ=200\r\n縦Ｐ=200\r\n配Ｐ=250\r\n横Ｐ=250\r\nべ筋=2\r\n"
                     "縦筋=2\r\n配筋=0\r\n横筋=0\r\n"
                   : "鉄筋=0\r\n";
    record += "根切要項=1\r\n埋戻し土=1\r\n地業出幅=1\r\n根入差=0\r\n簡易山止=1\r\n下地種類=1\r\n";
    return record;
}

class ModeGuard : public mt::OpenedProperty {
  protected:
    void Open(bool bars) {
        ASSERT_NO_FATAL_FAILURE(Start(mt::Cp932(WallRecord(bars))));
        ASSERT_EQ(s.F().ComboBox1.Text(), "A");
        ASSERT_EQ(s.F().ComboBox2.Text(), "壁表面");
    }
    // 物件選択 choosing the same property again.
    void SelectSameProperty() {
        s.services.AnswerOpenFile(file);
        s.F().F1.UserClick();
        ASSERT_EQ(s.F().PropertyFile, file);
    }
    // The keys of pick-up A in the property file.
    void ExpectStored(std::initializer_list<std::pair<const char*, const char*>> keys) const {
        const vcl::IniFile stored(file);
        for (const auto& [key, value] : keys)
            EXPECT_EQ(stored.ReadString("A", key, "?"), value) << key;
    }
    std::vector<std::string> Sheet() { return s.F().Form2().ListBox1.Items(); }
    void ExpectNoMode() {
        TForm1& f = s.F();
        EXPECT_EQ(f.Button1.Caption(), "ＣＢ設定");
        EXPECT_EQ(f.Button2.Caption(), "鉄筋設定");
        EXPECT_TRUE(f.ComboBox1.Enabled());
        EXPECT_TRUE(f.Button1.Enabled());
        EXPECT_TRUE(f.Button2.Enabled());
        EXPECT_TRUE(f.Image1.Visible());
        EXPECT_TRUE(f.ComboBox2.Visible());
    }
};

bool HasLine(const std::vector<std::string>& sheet, const std::string& start) {
    for (const std::string& line : sheet)
        if (line.rfind(start, 0) == 0) return true;
    return false;
}

// The session of the report: ＣＢ設定, 物件選択 inside the mode, the CB setting looked at again,
// then 終了, which saves.
TEST_F(ModeGuard, PropertySelectionInsideTheBlockModeKeepsTheBlockFinishes) {
    ASSERT_NO_FATAL_FAILURE(Open(false));
    TForm1& f = s.F();
    f.Button1.UserClick();
    ASSERT_EQ(f.ComboBox2.Text(), "ブロック表");

    ASSERT_NO_FATAL_FAILURE(SelectSameProperty());
    ExpectNoMode();
    EXPECT_EQ(f.ComboBox2.Text(), "壁表面");
    EXPECT_EQ(f.CB_H.Caption(), "ブロック表");

    f.Button1.UserClick();
    EXPECT_EQ(f.ComboBox2.Text(), "ブロック表");
    f.Button1.UserClick();
    f.Exit1.UserClick();
    ASSERT_TRUE(s.Ended());
    ExpectStored({{"表面仕上", "壁表面"},
                  {"裏面仕上", "壁裏面"},
                  {"天端仕上", "壁天端"},
                  {"ＣＢ表面", "ブロック表"},
                  {"ＣＢ裏面", "ブロック裏"},
                  {"ＣＢ天端", "ブロック天"}});
}

// 終了 inside the mode leaves it first: the block finishes typed in the mode are kept.
TEST_F(ModeGuard, CloseInsideTheBlockModeStoresTheFinishesTypedThere) {
    ASSERT_NO_FATAL_FAILURE(Open(false));
    TForm1& f = s.F();
    f.Button1.UserClick();
    f.ComboBox2.UserSetText("新ブロック");
    f.Exit1.UserClick();
    ASSERT_TRUE(s.Ended());
    ExpectStored({{"表面仕上", "壁表面"}, {"ＣＢ表面", "新ブロック"}, {"ＣＢ天端", "ブロック天"}});
}

// 演算実行 inside either mode gives the sheet of the pick-up after the mode's 設定完了.
struct CalcCase {
    const char* name;
    bool bars;
};

class CalculationInsideAMode : public ModeGuard, public ::testing::WithParamInterface<CalcCase> {
  protected:
    vcl::Button& ModeButton() { return GetParam().bars ? s.F().Button2 : s.F().Button1; }
};

TEST_P(CalculationInsideAMode, UsesThePickUpAsAfterSettingDone) {
    ASSERT_NO_FATAL_FAILURE(Open(GetParam().bars));
    TForm1& f = s.F();
    ModeButton().UserClick();
    ModeButton().UserClick();  // 設定完了
    f.D1.UserClick();
    const std::vector<std::string> after_done = Sheet();
    ASSERT_GT(after_done.size(), 20u);
    EXPECT_TRUE(HasLine(after_done, "表面仕上：壁表面 : "));
    EXPECT_TRUE(HasLine(after_done, "ＣＢ表面仕上：ブロック表 : "));
    f.Form2().ListBox1.Clear();

    ModeButton().UserClick();
    ASSERT_EQ(ModeButton().Caption(), "設定完了");
    f.D1.UserClick();
    ExpectNoMode();
    EXPECT_EQ(Sheet(), after_done);
    EXPECT_FALSE(HasLine(Sheet(), "表面仕上：ブロック表"));
}

INSTANTIATE_TEST_SUITE_P(Modes, CalculationInsideAMode,
                         ::testing::Values(CalcCase{"BlockMode", false},
                                           CalcCase{"RebarMode", true}),
                         [](const auto& info) { return std::string(info.param.name); });

// 物件選択 inside the rebar mode: the window comes back out of the mode with the loaded pick-up.
TEST_F(ModeGuard, PropertySelectionInsideTheRebarModeLeavesIt) {
    ASSERT_NO_FATAL_FAILURE(Open(true));
    TForm1& f = s.F();
    f.Button2.UserClick();
    ASSERT_EQ(f.Button2.Caption(), "設定完了");
    f.REdit12.UserSetText("150");  // typed in the mode: saved before the selection

    ASSERT_NO_FATAL_FAILURE(SelectSameProperty());
    ExpectNoMode();
    EXPECT_TRUE(f.CheckBox1.Checked());
    EXPECT_FALSE(f.RG_BL.Visible());
    EXPECT_EQ(f.RG_BL.ItemIndex(), 2);
    EXPECT_EQ(f.REdit12.Text(), "150");
    f.Exit1.UserClick();
    ExpectStored({{"鉄筋", "1"}, {"ベＰ", "150"}, {"表面仕上", "壁表面"}});
}

// Nothing happens outside the modes.
TEST_F(ModeGuard, EndingNoModeChangesNothing) {
    ASSERT_NO_FATAL_FAILURE(Open(false));
    TForm1& f = s.F();
    f.REdit18.UserSetText("85");
    f.EndSettingMode();
    ExpectNoMode();
    EXPECT_EQ(f.REdit18.Text(), "85");
    EXPECT_EQ(f.ComboBox2.Text(), "壁表面");
    EXPECT_EQ(f.CB_H.Caption(), "ブロック表");
}

}  // namespace

namespace {

// Text output, print-all, the editor and the companion start inside the CB mode: the file keeps the
// block finishes.
TEST_F(ModeGuard, CommandsOverThePickUpsLeaveTheBlockModeFirst) {
    for (int command = 0; command < 4; ++command) {
        s = mt::Session{};
        ASSERT_NO_FATAL_FAILURE(Open(false));
        TForm1& f = s.F();
        f.Button1.UserClick();
        ASSERT_EQ(f.ComboBox2.Text(), "ブロック表");
        if (command == 0) {
            f.Q1Click();
            s.services.AnswerOpenFile(home.File("out.txt"));
            f.T1.UserClick();
        } else if (command == 1) {
            s.services.AnswerPrinterSetup(false);
            f.A2.UserClick();
        } else if (command == 2) {
            f.E1.UserClick();
            s.program->LI_Menu().Q1Click();
        } else {
            s.services.process_polls = -1;  // the companion cannot start
            f.FileE1Click();
        }
        ExpectNoMode();
        EXPECT_EQ(f.ComboBox2.Text(), "壁表面") << command;
        f.Close();
        ExpectStored({{"表面仕上", "壁表面"}, {"ＣＢ表面", "ブロック表"}});
    }
}

}  // namespace
