// The CB and rebar setting modes, entered and left in each structure kind.
#include <gtest/gtest.h>

#include "main_test_support.h"

namespace {

using mt::EnterKind;
using mt::Kind;

const char* Name(Kind k) { return k == Kind::Wall ? "wall" : k == Kind::Base ? "base" : "ditch"; }

void ExpectShown(std::initializer_list<const vcl::Control*> controls, bool shown,
                 const std::string& where) {
    for (const vcl::Control* c : controls) EXPECT_EQ(c->Visible(), shown) << where << c->Name();
}

class SettingModes : public ::testing::TestWithParam<Kind> {
  protected:
    mt::TempFolder home;
};

// Block mode moves each finish text into its YH_ label and each CB caption into its combo box;
// leaving moves them back. A1Click, a checked CheckBox2 and a clicked CheckBox3 come first, and
// Button1 is asserted visible before it is clicked.
TEST_P(SettingModes, BlockModeParksTheWallFinishesAndTakesTheDrawingOffScreen) {
    mt::Window w(home.Path());
    TForm1& f = w.f;
    EnterKind(w, GetParam());
    const std::string where = std::string(Name(GetParam())) + ": ";
    f.A1Click();
    f.CheckBox2.SetChecked(true);
    f.CheckBox3.UserClick();
    ASSERT_TRUE(f.Button1.Visible());
    // The three finishes and the three captions all differ, so the test can tell which way each
    // value moved. CB_U is empty, so an empty caption must come back empty.
    f.ComboBox2.SetText("表F");
    f.ComboBox3.SetText("裏F");
    f.ComboBox4.SetText("天F");
    f.CB_H.SetCaption("ＣＢ表");
    f.CB_U.SetCaption("");
    f.CB_T.SetCaption("ＣＢ天");
    f.REdit18.SetText("65");

    // The first click enters the mode.
    f.Button1.UserClick();
    EXPECT_EQ(f.Button1.Caption(), "設定完了");
    EXPECT_EQ(f.ComboBox2.Text(), "ＣＢ表");
    EXPECT_EQ(f.ComboBox3.Text(), "");
    EXPECT_EQ(f.ComboBox4.Text(), "ＣＢ天");
    EXPECT_EQ(f.YH_H.Caption(), "表F");
    EXPECT_EQ(f.YH_U.Caption(), "裏F");
    EXPECT_EQ(f.YH_T.Caption(), "天F");
    // While in block mode, the rebar button and the pick-up list must be disabled.
    EXPECT_FALSE(f.Button2.Enabled());
    EXPECT_FALSE(f.ComboBox1.Enabled());
    ExpectShown({&f.Image2, &f.REdit11, &f.REdit16}, true, where);
    ExpectShown(
        {&f.CheckBox1, &f.CheckBox2, &f.Button3, &f.Button4, &f.Image1, &f.Label3,  &f.Label4,
         &f.Label5,    &f.Label6,    &f.Label7,  &f.Label8,  &f.Label9, &f.Label10, &f.REdit2,
         &f.REdit3,    &f.REdit4,    &f.REdit5,  &f.REdit6,  &f.REdit7, &f.REdit8,  &f.REdit9,
         &f.REdit10,   &f.REdit18,   &f.REdit17, &f.Label20},
        false, where);
    // On entering, REdit18 is both hidden and emptied.
    EXPECT_EQ(f.REdit18.Text(), "");

    // The combo box is edited during the mode, and leaving must write the edit into CB_H. The
    // untouched CB_U and CB_T must keep their captions.
    f.ComboBox2.SetText("新表");
    f.Button1.UserClick();
    // The second click leaves the mode and restores the caption.
    EXPECT_EQ(f.Button1.Caption(), "ＣＢ設定");
    EXPECT_EQ(f.CB_H.Caption(), "新表");
    EXPECT_EQ(f.CB_U.Caption(), "");
    EXPECT_EQ(f.CB_T.Caption(), "ＣＢ天");
    EXPECT_EQ(f.ComboBox2.Text(), "表F");
    EXPECT_EQ(f.ComboBox3.Text(), "裏F");
    EXPECT_EQ(f.ComboBox4.Text(), "天F");
    EXPECT_TRUE(f.Button2.Enabled());
    EXPECT_TRUE(f.ComboBox1.Enabled());
    ExpectShown({&f.Image2, &f.REdit11, &f.REdit16}, false, where);
    // Shown whatever the kind's layout had hidden.
    ExpectShown(
        {&f.CheckBox1, &f.CheckBox2, &f.Button3, &f.Button4, &f.Image1, &f.Label3,  &f.Label4,
         &f.Label5,    &f.Label6,    &f.Label7,  &f.Label8,  &f.Label9, &f.Label10, &f.REdit2,
         &f.REdit3,    &f.REdit4,    &f.REdit5,  &f.REdit6,  &f.REdit7, &f.REdit8,  &f.REdit9,
         &f.REdit10,   &f.REdit18,   &f.REdit17, &f.Label20},
        true, where);
    // Leaving gives REdit18 "70" for every kind, not the "65" typed before entering.
    EXPECT_EQ(f.REdit18.Text(), "70");
}

// Rebar mode shows the bar controls and hides the finish controls. On leaving, the layout of the
// entered kind is applied again, which resets only the fields that kind does not use.
TEST_P(SettingModes, RebarModeShowsTheBarsAndLeavingAppliesTheKindAgain) {
    mt::Window w(home.Path());
    TForm1& f = w.f;
    EnterKind(w, GetParam());
    const std::string where = std::string(Name(GetParam())) + ": ";
    // Clicking CheckBox1 is what makes Button2 visible here, and the ASSERT stops the test if it
    // does not.
    f.CheckBox1.UserClick();
    ASSERT_TRUE(f.Button2.Visible());

    f.Button2.UserClick();
    EXPECT_EQ(f.Button2.Caption(), "設定完了");
    EXPECT_FALSE(f.Button1.Enabled());
    EXPECT_FALSE(f.ComboBox1.Enabled());
    ExpectShown(
        {&f.CheckBox5, &f.CheckBox6, &f.RG_BL, &f.RG_TL, &f.RG_HL, &f.RG_YL, &f.Label16, &f.Label17,
         &f.Label18, &f.Label19, &f.REdit12, &f.REdit13, &f.REdit14, &f.REdit15},
        true, where);
    ExpectShown({&f.CheckBox2, &f.CheckBox3, &f.StaticText1, &f.StaticText2, &f.Label12, &f.Label13,
                 &f.Label14, &f.REdit18, &f.ComboBox2, &f.ComboBox3, &f.ComboBox4, &f.Image1,
                 &f.REdit2, &f.Button3, &f.Button4},
                false, where);

    // Every bar field gets index 2 or "200" before leaving. A reset by the kind then shows up as a
    // value different from these.
    for (vcl::RadioGroup* rg : {&f.RG_BL, &f.RG_TL, &f.RG_HL, &f.RG_YL}) rg->UserSelect(2);
    for (TREdit* e : {&f.REdit12, &f.REdit13, &f.REdit14, &f.REdit15}) e->UserSetText("200");
    // REdit2, REdit11 and CB_H are set directly, so the expectations below can show which kinds
    // clear them.
    f.REdit2.SetText("900");
    f.REdit11.SetText("400");
    f.CB_H.SetCaption("ＣＢ表");

    f.Button2.UserClick();
    EXPECT_EQ(f.Button2.Caption(), "鉄筋設定");
    EXPECT_TRUE(f.Button1.Enabled());
    // Leaving rebar mode leaves CheckBox1 checked.
    EXPECT_TRUE(f.CheckBox1.Checked());
    ExpectShown(
        {&f.CheckBox5, &f.CheckBox6, &f.RG_BL, &f.RG_TL, &f.RG_HL, &f.RG_YL, &f.Label16, &f.Label17,
         &f.Label18, &f.Label19, &f.REdit12, &f.REdit13, &f.REdit14, &f.REdit15},
        false, where);
    ExpectShown({&f.ComboBox2, &f.ComboBox4, &f.Label12, &f.Label14, &f.Image1, &f.Button4}, true,
                where);
    // Expectations per kind: a base clears REdit13, REdit15, RG_TL and RG_YL. A ditch clears
    // REdit2 and REdit11. Only a wall keeps CB_H, REdit18, StaticText1 and ComboBox3.
    const bool wall = GetParam() == Kind::Wall;
    const bool base = GetParam() == Kind::Base;
    const bool ditch = GetParam() == Kind::Ditch;
    EXPECT_EQ(f.REdit18.Visible(), wall) << where;
    EXPECT_EQ(f.REdit18.Text(), wall ? "70" : "") << where;
    EXPECT_EQ(f.REdit13.Text(), base ? "" : "200") << where;
    EXPECT_EQ(f.REdit15.Text(), base ? "" : "200") << where;
    // An ItemIndex of -1 means no item is selected.
    EXPECT_EQ(f.RG_TL.ItemIndex(), base ? -1 : 2) << where;
    EXPECT_EQ(f.RG_YL.ItemIndex(), base ? -1 : 2) << where;
    EXPECT_EQ(f.RG_BL.ItemIndex(), 2) << where;
    EXPECT_EQ(f.REdit12.Text(), "200") << where;
    EXPECT_EQ(f.REdit2.Text(), ditch ? "" : "900") << where;
    EXPECT_EQ(f.REdit11.Text(), ditch ? "" : "400") << where;
    EXPECT_EQ(f.CB_H.Caption(), wall ? "ＣＢ表" : "") << where;
    EXPECT_EQ(f.StaticText1.Visible(), wall) << where;
    EXPECT_EQ(f.ComboBox3.Visible(), wall) << where;
}

// The suffixes come from Name, so the runs are reported as wall, base and ditch.
INSTANTIATE_TEST_SUITE_P(Kinds, SettingModes,
                         ::testing::Values(Kind::Wall, Kind::Base, Kind::Ditch),
                         [](const auto& info) { return std::string(Name(info.param)); });

// No kind is entered, and the handlers are called directly, so neither button needs to be visible.
TEST(SettingModes, EachModeDisablesTheOthersButtonAndAButtonLeavesWhenNotEntering) {
    mt::TempFolder home;
    mt::Window w(home.Path());
    TForm1& f = w.f;
    f.CheckBox3.SetChecked(true);
    f.Button1Click();
    EXPECT_FALSE(f.Button2.Enabled());
    f.CheckBox3.SetChecked(false);  // the box unchecked meanwhile: the button leaves the mode
    f.Button1Click();
    EXPECT_EQ(f.Button1.Caption(), "ＣＢ設定");
    EXPECT_TRUE(f.ComboBox1.Enabled());
}

}  // namespace
