/*
 * Runs two setting modes that replace the structure drawing and its dimension inputs: block mode
 * through Button1 with CheckBox3, and rebar mode through Button2 with CheckBox1. Each button's
 * caption holds the mode state: it reads 設定完了 while its mode is on, and each click toggles it.
 * Block mode swaps the finish boxes, parking the wall finishes in the YH_ labels and showing the
 * block finishes kept in the CB_ labels, then reverses the swap on leaving. CB_Set_on and
 * CB_Set_off do the hiding and showing both modes share, and EndSettingMode leaves whichever mode
 * is on.
 */
#include "main/main1.h"

namespace {

constexpr const char* kSettingDone = "設定完了";
constexpr const char* kBlockSetting = "ＣＢ設定";
constexpr const char* kRebarSetting = "鉄筋設定";

void SetShown(std::initializer_list<vcl::Control*> controls, bool visible) {
    for (vcl::Control* c : controls) c->SetVisible(visible);
}

}  // namespace

void TForm1::CheckBox3Click() { Button1.SetVisible(CheckBox3.Checked()); }

void TForm1::CheckBox1Click() {
    if (CheckBox1.Checked()) {
        Button2.SetVisible(true);
        REdit18.SetText("");
        REdit18.SetVisible(false);
    } else {
        Button2.SetVisible(false);
        REdit18.SetText("70");
        REdit18.SetVisible(true);
    }
}

void TForm1::Button1Click() {
    // Entering needs CheckBox3 on and the caption ＣＢ設定; every other state takes the leaving
    // branch.
    if (CheckBox3.Checked() && Button1.Caption() == kBlockSetting) {
        // The wall finishes are parked in YH_ before the CB_ block finishes are loaded; otherwise
        // they would be overwritten.
        YH_H.SetCaption(ComboBox2.Text());
        YH_U.SetCaption(ComboBox3.Text());
        YH_T.SetCaption(ComboBox4.Text());
        ComboBox2.SetText(CB_H.Caption());
        ComboBox3.SetText(CB_U.Caption());
        ComboBox4.SetText(CB_T.Caption());
        Button1.SetCaption(kSettingDone);
        Image2.SetVisible(true);
        // Each mode disables the other's button, so at most one mode is entered through the
        // buttons.
        Button2.SetEnabled(false);
        SetShown({&CheckBox1, &CheckBox2}, false);
        SetShown({&REdit11, &REdit16}, true);
        CB_Set_on();
    } else {
        CB_H.SetCaption(ComboBox2.Text());
        CB_U.SetCaption(ComboBox3.Text());
        CB_T.SetCaption(ComboBox4.Text());
        ComboBox2.SetText(YH_H.Caption());
        ComboBox3.SetText(YH_U.Caption());
        ComboBox4.SetText(YH_T.Caption());
        Button1.SetCaption(kBlockSetting);
        Image2.SetVisible(false);
        Button2.SetEnabled(true);
        SetShown({&CheckBox1, &CheckBox2}, true);
        SetShown({&REdit11, &REdit16}, false);
        CB_Set_off();
    }
}

void TForm1::Button2Click() {
    if (CheckBox1.Checked() && Button2.Caption() == kRebarSetting) {
        CB_Set_on();
        Button2.SetCaption(kSettingDone);
        Button1.SetEnabled(false);
        SetShown({&CheckBox2, &CheckBox3}, false);
        SetShown({&CheckBox5, &CheckBox6, &RG_BL, &RG_TL, &RG_HL, &RG_YL}, true);
        SetShown({&StaticText1, &StaticText2, &Label12, &Label13, &Label14}, false);
        SetShown({&Label16, &Label17, &Label18, &Label19, &REdit12, &REdit13, &REdit14, &REdit15},
                 true);
        SetShown({&REdit18, &ComboBox2, &ComboBox3, &ComboBox4}, false);
    } else {
        CB_Set_off();
        Button2.SetCaption(kRebarSetting);
        Button1.SetEnabled(true);
        SetShown({&CheckBox2, &CheckBox3}, true);
        SetShown({&CheckBox5, &CheckBox6, &RG_BL, &RG_TL, &RG_HL, &RG_YL}, false);
        SetShown({&StaticText1, &StaticText2, &Label12, &Label13, &Label14}, true);
        SetShown({&Label16, &Label17, &Label18, &Label19, &REdit12, &REdit13, &REdit14, &REdit15},
                 false);
        SetShown({&REdit18, &ComboBox2, &ComboBox3, &ComboBox4}, true);
        // The kind's layout again, which clears what the kind does not use.
        EquBase();
        // EquBase with B1 unchecked shows the wall-side controls again, so a U-ditch kind needs
        // Ditch again to hide them.
        if (U2.Checked()) Ditch();
    }
}

// Clicking a button whose caption is 設定完了 runs its leaving branch, which returns the screen to the
// drawing.
void TForm1::EndSettingMode() {
    if (Button1.Caption() == kSettingDone) Button1Click();
    if (Button2.Caption() == kSettingDone) Button2Click();
}

void TForm1::CB_Set_on() {
    ComboBox1.SetEnabled(false);
    SetShown({&Button3, &Button4, &Image1}, false);
    SetShown({&Label3, &Label4, &Label5, &Label6, &Label7, &Label8, &Label9, &Label10}, false);
    SetShown({&REdit2, &REdit3, &REdit4, &REdit5, &REdit6, &REdit7, &REdit8, &REdit9, &REdit10},
             false);
    REdit18.SetText("");
    REdit18.SetVisible(false);
    if (A1.Checked()) SetShown({&REdit17, &Label20}, false);
}

void TForm1::CB_Set_off() {
    ComboBox1.SetEnabled(true);
    SetShown({&Button3, &Button4, &Image1}, true);
    SetShown({&Label3, &Label4, &Label5, &Label6, &Label7, &Label8, &Label9, &Label10}, true);
    SetShown({&REdit2, &REdit3, &REdit4, &REdit5, &REdit6, &REdit7, &REdit8, &REdit9}, true);
    REdit18.SetText("70");
    REdit18.SetVisible(true);
    // REdit10 comes back only with the weep-pipe option, and REdit17 with Label20 only when A1 is
    // checked.
    if (CheckBox2.Checked()) REdit10.SetVisible(true);
    if (A1.Checked()) SetShown({&REdit17, &Label20}, true);
}
