/*
 * Switches the main form between the L-type wall, the base (B1) and the U-ditch (U2) by loading
 * the structure picture and showing, hiding and clearing the inputs each kind uses; it also moves
 * Enter through the pitch fields. B1Click and U2Click keep the two marks exclusive. Leaving a kind
 * announces the return to the L-type wall. Entering one asks first, and on yes sets both marks and
 * then runs Ditch and EquBase in an order that undoes the other kind before applying the new one.
 * Both handlers end in FinishKindSwitch, which turns the rebar option off and restores the rate
 * 70.
 */
#include "main/main1.h"
#include "platform/filesys.h"

namespace {

// LoadStructurePicture looks these names up in the home directory, matching without regard to
// case.
constexpr const char* kWallPicture = "擁壁１.bmp";
constexpr const char* kBasePicture = "設備基礎.bmp";
constexpr const char* kDitchPicture = "Ｕ字側溝.bmp";
constexpr const char* kFrontFinishCaption = "仕上[表面]";
constexpr const char* kDitchFinishCaption = "Ｕ字側溝内仕上";
constexpr const char* kLeaveKindMessage = "Ｌ型擁壁のデータに切替えます";
constexpr const char* kEnterKindQuestion = "一部の入力済みデータが削除されます。よろしいですか？";

void SetShown(std::initializer_list<vcl::Control*> controls, bool visible) {
    for (vcl::Control* c : controls) c->SetVisible(visible);
}

void Clear(std::initializer_list<vcl::Edit*> edits) {
    for (vcl::Edit* e : edits) e->SetText("");
}

// The controls both layout routines show on their L-type wall side.
void ShowWallSide(TForm1& f) {
    f.Label12.SetCaption(kFrontFinishCaption);
    SetShown({&f.REdit3, &f.Label4, &f.ComboBox3, &f.Label13, &f.CheckBox2, &f.CheckBox3,
              &f.StaticText1, &f.StaticText2},
             true);
    // The rate field returns with its default 70 whenever the wall side is shown.
    f.REdit18.SetText("70");
    f.REdit18.SetVisible(true);
}

// What the base and the U-ditch layout both take off the screen.
void HideForSpecialKind(TForm1& f) {
    // Emptied before hiding because WriteRecord saves REdit3 whether or not it is visible.
    f.REdit3.SetText("");
    SetShown({&f.REdit3, &f.Label4, &f.ComboBox3, &f.Label13, &f.CheckBox2, &f.CheckBox3,
              &f.StaticText1, &f.StaticText2},
             false);
    Clear({&f.REdit10, &f.REdit18});
    f.REdit18.SetVisible(false);
    for (vcl::Label* l : {&f.CB_H, &f.CB_U, &f.CB_T}) l->SetCaption("");
}

}  // namespace

void TForm1::LoadStructurePicture(const std::string& file_name) {
    // Directory order: HomeDir, then the current directory, then "." if both are empty; a name
    // that is not found is still joined into a path and handed to LoadPicture.
    std::string dir = HomeDir.empty() ? vcl::GetCurrentDir() : HomeDir;
    if (dir.empty()) dir.assign(1, '.');
    std::string path = vcl::FindFileNoCase(dir, file_name);
    if (path.empty()) path = dir + vcl::kPathSeparator + file_name;
    Image1.SetPicture(Services().LoadPicture(path));
}

// Applies the layout B1 already shows: when checked, it hides the stem width, the base thickness
// and the stem-side bar inputs and clears their values.
void TForm1::EquBase() {
    if (B1.Checked()) {
        LoadStructurePicture(kBasePicture);
        HideForSpecialKind(*this);
        Clear({&REdit8, &REdit9, &REdit13, &REdit15});
        SetShown({&REdit8, &Label9, &REdit9, &Label10, &CheckBox6}, false);
        RG_TL.SetItemIndex(-1);
        RG_YL.SetItemIndex(-1);
    } else {
        LoadStructurePicture(kWallPicture);
        ShowWallSide(*this);
        SetShown({&REdit2, &Label3, &REdit8, &Label9, &REdit9, &Label10}, true);
    }
}

void TForm1::Ditch() {
    if (U2.Checked()) {
        LoadStructurePicture(kDitchPicture);
        Label12.SetCaption(kDitchFinishCaption);
        REdit2.SetText("");
        SetShown({&REdit2, &Label3}, false);
        HideForSpecialKind(*this);
        Clear({&REdit11, &REdit16});
    } else {
        LoadStructurePicture(kWallPicture);
        ShowWallSide(*this);
        SetShown({&REdit2, &Label3}, true);
    }
}

void TForm1::FinishKindSwitch() {
    Button2.SetVisible(false);
    CheckBox1.SetChecked(false);
    REdit18.SetVisible(true);
    REdit18.SetText("70");
}

void TForm1::B1Click() {
    if (B1.Checked()) {
        Services().ShowMessage(kLeaveKindMessage);
        B1.SetChecked(false);
        EquBase();
    } else {
        if (!Services().Ask(kEnterKindQuestion, vcl::QuestionKind::Warning)) return;
        B1.SetChecked(true);
        // U2 is cleared and Ditch run first, so its wall layout undoes any U-ditch screen before
        // EquBase applies the base.
        U2.SetChecked(false);
        Ditch();
        EquBase();
    }
    FinishKindSwitch();
}

void TForm1::U2Click() {
    if (U2.Checked()) {
        Services().ShowMessage(kLeaveKindMessage);
        U2.SetChecked(false);
        Ditch();
    } else {
        if (!Services().Ask(kEnterKindQuestion, vcl::QuestionKind::Warning)) return;
        U2.SetChecked(true);
        B1.SetChecked(false);
        EquBase();
        Ditch();
    }
    FinishKindSwitch();
}

void TForm1::CheckBox2Click() { REdit10.SetVisible(CheckBox2.Checked()); }

void TForm1::REdit12KeyPress(char& key) { PitchEnter(REdit12, &REdit14, key); }
void TForm1::REdit13KeyPress(char& key) { PitchEnter(REdit13, &REdit15, key); }
void TForm1::REdit14KeyPress(char& key) { PitchEnter(REdit14, nullptr, key); }
void TForm1::REdit15KeyPress(char& key) { PitchEnter(REdit15, nullptr, key); }

// Enter copies the field into its paired field if that one is empty, e.g. 200 typed in REdit12
// with REdit14 blank fills both with 200, then moves two tab stops on.
void TForm1::PitchEnter(TREdit& field, TREdit* empty_target, char& key) {
    if (key != '\r') return;
    if (empty_target && empty_target->Text().empty()) empty_target->SetText(field.Text());
    // Two stops on in the tab order, as two presses of Tab.
    vcl::Control* next = FindNextControl(&field, true);
    if (next) {
        vcl::Control* second = FindNextControl(next, true);
        SetActiveControl(second ? second : next);
    }
    key = 0;
}
