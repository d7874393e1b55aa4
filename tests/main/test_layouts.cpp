// The layout routines, the kind switches and the Enter key of the pitch fields.
#include <gtest/gtest.h>

#include <map>

#include "main_test_support.h"

namespace {

// What a layout routine does to one control: its text ('c' cleared, '7' "70", '-' kept) and its
// visibility ('S' shown, 'H' hidden, '-' kept).
struct Effect {
    // Looked up with FindControl and dereferenced without a check, so every name must exist on the
    // form.
    const char* control;
    const char* base;    // EquBase with B1 checked
    const char* wall_b;  // EquBase with B1 unchecked
    const char* ditch;   // Ditch with U2 checked
    const char* wall_d;  // Ditch with U2 unchecked
};

// Only REdit18 uses the '7' code. For radio groups, 'c' means ItemIndex -1 and '-' means the index
// 1 that SetTextOf put there.
const Effect kEffects[] = {
    {"REdit1", "--", "--", "--", "--"},      {"REdit2", "--", "-S", "cH", "-S"},
    {"Label3", "--", "-S", "-H", "-S"},      {"REdit3", "cH", "-S", "cH", "-S"},
    {"Label4", "-H", "-S", "-H", "-S"},      {"REdit4", "--", "--", "--", "--"},
    {"REdit5", "--", "--", "--", "--"},      {"REdit6", "--", "--", "--", "--"},
    {"REdit7", "--", "--", "--", "--"},      {"REdit8", "cH", "-S", "--", "--"},
    {"Label9", "-H", "-S", "--", "--"},      {"REdit9", "cH", "-S", "--", "--"},
    {"Label10", "-H", "-S", "--", "--"},     {"REdit10", "c-", "--", "c-", "--"},
    {"REdit11", "--", "--", "c-", "--"},     {"REdit16", "--", "--", "c-", "--"},
    {"REdit12", "--", "--", "--", "--"},     {"REdit13", "c-", "--", "--", "--"},
    {"REdit14", "--", "--", "--", "--"},     {"REdit15", "c-", "--", "--", "--"},
    {"REdit17", "--", "--", "--", "--"},     {"REdit18", "cH", "7S", "cH", "7S"},
    {"CheckBox2", "-H", "-S", "-H", "-S"},   {"CheckBox3", "-H", "-S", "-H", "-S"},
    {"CheckBox6", "-H", "--", "--", "--"},   {"CheckBox1", "--", "--", "--", "--"},
    {"CheckBox5", "--", "--", "--", "--"},   {"ComboBox2", "--", "--", "--", "--"},
    {"ComboBox3", "-H", "-S", "-H", "-S"},   {"ComboBox4", "--", "--", "--", "--"},
    {"Label13", "-H", "-S", "-H", "-S"},     {"StaticText1", "-H", "-S", "-H", "-S"},
    {"StaticText2", "-H", "-S", "-H", "-S"}, {"CB_H", "c-", "--", "c-", "--"},
    {"CB_U", "c-", "--", "c-", "--"},        {"CB_T", "c-", "--", "c-", "--"},
    {"Button1", "--", "--", "--", "--"},     {"Button2", "--", "--", "--", "--"},
    {"RG_BL", "--", "--", "--", "--"},       {"RG_HL", "--", "--", "--", "--"},
    {"RG_TL", "c-", "--", "--", "--"},       {"RG_YL", "c-", "--", "--", "--"},
};

// Only these four types carry text that TextOf can read. For check boxes, buttons and other
// controls, only visibility is compared.
bool HasText(const vcl::Control& c) {
    return dynamic_cast<const vcl::Edit*>(&c) || dynamic_cast<const vcl::ComboBox*>(&c) ||
           dynamic_cast<const vcl::Label*>(&c) || dynamic_cast<const vcl::RadioGroup*>(&c);
}

// A radio group reports its ItemIndex as a decimal string, so a cleared group reads "-1" and one
// set by SetTextOf reads "1". Any other control gives "", which Snapshot also relies on.
std::string TextOf(const vcl::Control& c) {
    if (auto* e = dynamic_cast<const vcl::Edit*>(&c)) return e->Text();
    if (auto* b = dynamic_cast<const vcl::ComboBox*>(&c)) return b->Text();
    if (auto* l = dynamic_cast<const vcl::Label*>(&c)) return l->Caption();
    if (auto* r = dynamic_cast<const vcl::RadioGroup*>(&c)) return std::to_string(r->ItemIndex());
    return {};
}

// Radio groups ignore t and get index 1, a known value that is not the cleared one. Check boxes
// and buttons are left as they are.
void SetTextOf(vcl::Control& c, const std::string& t) {
    if (auto* e = dynamic_cast<vcl::Edit*>(&c)) e->SetText(t);
    if (auto* b = dynamic_cast<vcl::ComboBox*>(&c)) b->SetText(t);
    if (auto* l = dynamic_cast<vcl::Label*>(&c)) l->SetCaption(t);
    if (auto* r = dynamic_cast<vcl::RadioGroup*>(&c)) r->SetItemIndex(1);
}

// Ties the B1/U2 marks to the routine that runs and to the Effect column that applies. column is a
// pointer to member, so one loop reads any column through e.*rc.column.
struct RoutineCase {
    const char* name;
    bool base_mark, ditch_mark;
    bool run_equbase;
    const char* Effect::*column;
    // The only picture reported present, and the one Image1 must end up showing.
    const char* picture;
    const char* label12;  // nullptr: kept
};

// Each routine runs once with every listed control shown and once with all of them hidden, so '-'
// (kept) can be told apart from 'S' or 'H'. The check boxes start checked to prove that the
// routines never unmark them.
TEST(LayoutRoutines, SetEachControlAsTheirTableSays) {
    const RoutineCase cases[] = {
        {"EquBase base", true, false, true, &Effect::base, "設備基礎.bmp", nullptr},
        {"EquBase wall", false, false, true, &Effect::wall_b, "擁壁１.bmp", "仕上[表面]"},
        {"Ditch ditch", false, true, false, &Effect::ditch, "Ｕ字側溝.bmp", "Ｕ字側溝内仕上"},
        {"Ditch wall", false, false, false, &Effect::wall_d, "擁壁１.bmp", "仕上[表面]"},
    };
    mt::TempFolder home;
    for (const RoutineCase& rc : cases) {
        for (bool visible_before : {true, false}) {
            mt::Window w(home.Path());
            TForm1& f = w.f;
            f.CheckBox1.SetChecked(true);
            f.CheckBox2.SetChecked(true);
            f.CheckBox3.SetChecked(true);
            f.CheckBox6.SetChecked(true);
            for (const Effect& e : kEffects) {
                vcl::Control& c = *f.FindControl(e.control);
                SetTextOf(c, "x");
                c.SetVisible(visible_before);
            }
            // "?" is a sentinel, so a caption the routine leaves alone can be told from one it
            // sets.
            f.Label12.SetCaption("?");
            f.B1.SetChecked(rc.base_mark);
            f.U2.SetChecked(rc.ditch_mark);
            w.services.pictures_present = {home.File(rc.picture)};
            if (rc.run_equbase)
                f.EquBase();
            else
                f.Ditch();
            const std::string where =
                std::string(rc.name) + (visible_before ? " shown" : " hidden");
            for (const Effect& e : kEffects) {
                const vcl::Control& c = *f.FindControl(e.control);
                const char* effect = e.*rc.column;
                const bool radio = dynamic_cast<const vcl::RadioGroup*>(&c) != nullptr;
                const std::string kept = radio ? "1" : "x";
                const std::string cleared = radio ? "-1" : "";
                // For example, REdit18 in the wall_b column is "7S": it must read "70" and be
                // visible whatever its earlier state. RG_TL in the base column is "c-": it must
                // read "-1" and keep its earlier visibility.
                const std::string text = effect[0] == 'c'   ? cleared
                                         : effect[0] == '7' ? "70"
                                                            : kept;
                if (HasText(c)) {
                    EXPECT_EQ(TextOf(c), text) << where << ": " << e.control;
                }
                // 'S' always shows, 'H' always hides, and '-' keeps the visibility set before the
                // routine ran.
                const bool visible = effect[1] == 'S' || (effect[1] == '-' && visible_before);
                EXPECT_EQ(c.Visible(), visible) << where << ": " << e.control;
            }
            EXPECT_EQ(f.Label12.Caption(), rc.label12 ? rc.label12 : "?") << where;
            EXPECT_TRUE(f.CheckBox2.Checked() && f.CheckBox3.Checked() && f.CheckBox6.Checked())
                << where << ": marks of hidden boxes are kept";
            // Asserted so the ->source read below never runs on a null picture.
            ASSERT_NE(f.Image1.GetPicture(), nullptr) << where;
            EXPECT_EQ(f.Image1.GetPicture()->source, home.File(rc.picture)) << where;
        }
    }
}

// Only the upper-case "設備基礎.BMP" exists, yet the routine asks for the lower-case name and must
// still find it. The later wall layout asks for "擁壁１.bmp", which is absent, so Image1 is cleared.
TEST(LayoutRoutines, PicturesAreFoundWhateverTheLetterCaseAndAMissingOneLeavesTheDrawingEmpty) {
    mt::TempFolder home;
    mt::WriteBytes(home.File("設備基礎.BMP"), "BM");
    mt::Window w(home.Path());
    TForm1& f = w.f;
    w.services.pictures_present = {home.File("設備基礎.BMP")};
    f.B1.SetChecked(true);
    f.EquBase();
    ASSERT_NE(f.Image1.GetPicture(), nullptr);
    EXPECT_EQ(f.Image1.GetPicture()->source, home.File("設備基礎.BMP"));
    f.B1.SetChecked(false);
    // Hiding REdit8 first means its becoming visible proves the layout went on past the missing
    // picture.
    f.REdit8.SetVisible(false);
    f.EquBase();  // "擁壁１.bmp" is not there
    EXPECT_EQ(f.Image1.GetPicture(), nullptr);
    EXPECT_TRUE(f.REdit8.Visible()) << "the rest of the layout is applied";
    EXPECT_EQ(w.services.PicturesRequested().back(), home.File("擁壁１.bmp"));
}

using mt::EnterKind;
using mt::Kind;

// Checks a few controls per kind. Base means B1 checked, Ditch means U2 checked, and Wall means
// neither.
void ExpectLayout(TForm1& f, Kind k, const std::string& where) {
    EXPECT_EQ(f.B1.Checked(), k == Kind::Base) << where;
    EXPECT_EQ(f.U2.Checked(), k == Kind::Ditch) << where;
    EXPECT_EQ(f.Label12.Caption(), k == Kind::Ditch ? "Ｕ字側溝内仕上" : "仕上[表面]") << where;
    EXPECT_EQ(f.REdit2.Visible(), k != Kind::Ditch) << where;
    EXPECT_EQ(f.REdit3.Visible(), k == Kind::Wall) << where;
    EXPECT_EQ(f.REdit8.Visible(), k != Kind::Base) << where;
    EXPECT_EQ(f.ComboBox3.Visible(), k == Kind::Wall) << where;
    EXPECT_EQ(f.CheckBox2.Visible(), k == Kind::Wall) << where;
}

// Every visible state of the window, to compare before and after a refused command.
std::string Snapshot(const TForm1& f) {
    // One line per control with its name, shown or hidden, enabled or disabled, text and check
    // mark, followed by each menu item's check and caption. Any change a refused switch makes
    // therefore alters the string.
    std::string s;
    for (const vcl::Control* c : f.Controls()) {
        s += c->Name() + (c->Visible() ? "+" : "-") + (c->Enabled() ? "e" : "d") + TextOf(*c);
        if (auto* b = dynamic_cast<const vcl::CheckBox*>(c)) s += b->Checked() ? "[x]" : "[ ]";
        s += "\n";
    }
    vcl::ForEachMenuItem(f.MainMenu(), [&](vcl::MenuItem& m) {
        s += m.Name() + (m.Checked() ? "*" : "") + m.Caption() + "\n";
    });
    return s;
}

struct SwitchCase {
    Kind from;
    bool base_item;  // B1Click, else U2Click
    bool ok;         // the answer, when a question comes
    Kind to;
};

// Clicking the item of the current kind leaves that kind with a plain message and no question. Any
// other click asks a warning question whose answer is queued before the click. Leaving cannot be
// cancelled, so it has no Cancel rows.
TEST(KindSwitch, EachKindToEachWithCancelAndOk) {
    const SwitchCase cases[] = {
        {Kind::Wall, true, true, Kind::Base},   {Kind::Wall, true, false, Kind::Wall},
        {Kind::Wall, false, true, Kind::Ditch}, {Kind::Wall, false, false, Kind::Wall},
        {Kind::Base, true, true, Kind::Wall},   {Kind::Base, false, true, Kind::Ditch},
        {Kind::Base, false, false, Kind::Base}, {Kind::Ditch, false, true, Kind::Wall},
        {Kind::Ditch, true, true, Kind::Base},  {Kind::Ditch, true, false, Kind::Ditch},
    };
    mt::TempFolder home;
    for (const SwitchCase& sc : cases) {
        mt::Window w(home.Path());
        TForm1& f = w.f;
        EnterKind(w, sc.from);
        // "123" in these inputs shows whether a switch clears them.
        for (TREdit* e : {&f.REdit2, &f.REdit3, &f.REdit8, &f.REdit9, &f.REdit10})
            e->SetText("123");
        f.CheckBox1.SetChecked(true);
        // Drops the events caused by EnterKind, so the click must produce exactly one.
        w.services.ClearEvents();
        const std::string before = Snapshot(f);
        // For example, Base clicked with B1 is leaving and must end in Wall, as its table row
        // says.
        const bool leaving =
            (sc.base_item && sc.from == Kind::Base) || (!sc.base_item && sc.from == Kind::Ditch);
        if (!leaving) w.services.AnswerQuestion(sc.ok);
        if (sc.base_item)
            f.B1.UserClick();
        else
            f.U2.UserClick();
        const std::string where = std::to_string(static_cast<int>(sc.from)) +
                                  (sc.base_item ? " B1 " : " U2 ") + (sc.ok ? "OK" : "Cancel");
        ASSERT_EQ(w.services.Events().size(), 1u) << where;
        const vcl::testing::Event& e = w.services.Events()[0];
        if (leaving) {
            EXPECT_EQ(e.type, vcl::testing::Event::Type::Message) << where;
            EXPECT_EQ(e.text, "Ｌ型擁壁のデータに切替えます") << where;
        } else {
            EXPECT_EQ(e.type, vcl::testing::Event::Type::Question) << where;
            EXPECT_EQ(e.text, "一部の入力済みデータが削除されます。よろしいですか？") << where;
            EXPECT_EQ(e.kind, vcl::QuestionKind::Warning) << where;
        }
        // On Cancel the whole snapshot, including CheckBox1 and the "123" texts, must stay the
        // same.
        if (!leaving && !sc.ok) {
            EXPECT_EQ(Snapshot(f), before) << where << ": Cancel changes nothing";
            continue;
        }
        ExpectLayout(f, sc.to, where);
        // Every switch that goes through unchecks CheckBox1, hides Button2, shows REdit18 with
        // "70" and leaves Label21 at "1".
        EXPECT_FALSE(f.CheckBox1.Checked()) << where;
        EXPECT_FALSE(f.Button2.Visible()) << where;
        EXPECT_TRUE(f.REdit18.Visible()) << where;
        EXPECT_EQ(f.REdit18.Text(), "70") << where;
        EXPECT_EQ(f.Label21.Caption(), "1") << where << ": the switch leaves Label21";
        // Only entering a kind clears REdit10; leaving one keeps "123".
        if (leaving) {
            EXPECT_EQ(f.REdit10.Text(), "123") << where << ": leaving clears nothing";
        } else {
            EXPECT_EQ(f.REdit10.Text(), "") << where;
        }
    }
}

// Entering Base clears the "200" in REdit8. Leaving Base through B1Click shows REdit8 again but
// does not bring the old text back.
TEST(KindSwitch, LeavingAKindKeepsTheInputsItClearedOnEntering) {
    mt::TempFolder home;
    mt::Window w(home.Path());
    TForm1& f = w.f;
    f.REdit8.SetText("200");
    EnterKind(w, Kind::Base);
    EXPECT_EQ(f.REdit8.Text(), "");
    f.B1Click();
    EXPECT_TRUE(f.REdit8.Visible());
    EXPECT_EQ(f.REdit8.Text(), "");
}

// Enter returns 0 from the key press. Traced cases: REdit12 "200" with an empty REdit14 and RG_HL
// at -1 fills REdit14 with "200" and moves focus to REdit13. With "150" already in REdit14 and
// RG_HL at 0, the partner is kept and focus goes to REdit14.
TEST(PitchFields, EnterCopiesAnEmptyPartnerMovesTwoStopsAndIsSwallowed) {
    mt::TempFolder home;
    mt::Window w(home.Path());
    TForm1& f = w.f;
    f.CheckBox1.SetChecked(true);
    f.Button2Click();  // the rebar setting mode shows the pitch fields
    struct Case {
        TREdit* field;
        TREdit* partner;
        const char* partner_before;
        const char* partner_after;
        int hl_selection;
        vcl::Control* focus;
    };
    const Case cases[] = {
        {&f.REdit12, &f.REdit14, "", "200", -1, &f.REdit13},
        {&f.REdit12, &f.REdit14, "150", "150", 0, &f.REdit14},
        {&f.REdit13, &f.REdit15, "", "200", -1, &f.Button2},
        {&f.REdit13, &f.REdit15, "300", "300", -1, &f.Button2},
        {&f.REdit14, &f.REdit12, "", "", -1, &f.REdit15},
        {&f.REdit15, &f.REdit13, "", "", -1, &f.CheckBox5},
    };
    for (const Case& c : cases) {
        // REdit12 and REdit13 carry "200" to copy. REdit14 and REdit15 are emptied, so with empty
        // partners nothing is copied either way.
        c.field->SetText(c.field == &f.REdit14 || c.field == &f.REdit15 ? "" : "200");
        c.partner->SetText(c.partner_before);
        f.RG_HL.SetItemIndex(c.hl_selection);
        f.SetActiveControl(c.field);
        EXPECT_EQ(c.field->UserKeyPress('\r'), 0) << c.field->Name();
        EXPECT_EQ(c.partner->Text(), c.partner_after) << c.field->Name();
        EXPECT_EQ(f.ActiveControl(), c.focus)
            << c.field->Name() << " → " << f.ActiveControl()->Name();
    }
    // Any other key comes back unchanged, copies nothing and leaves focus in place.
    f.REdit12.SetText("5");
    f.REdit14.SetText("");
    f.SetActiveControl(&f.REdit12);
    EXPECT_EQ(f.REdit12.UserKeyPress('7'), '7') << "other keys pass";
    EXPECT_EQ(f.REdit14.Text(), "");
    EXPECT_EQ(f.ActiveControl(), &f.REdit12);
}

// CheckBox2 toggles REdit10's visibility and keeps its text, and CheckBox3 toggles Button1 without
// touching its caption. CheckBox1 on shows Button2 and hides and empties REdit18. CheckBox1 off
// hides Button2 and shows REdit18 reset to "70", replacing the typed "55".
TEST(CheckBoxes, ShowTheirDependentControls) {
    mt::TempFolder home;
    mt::Window w(home.Path());
    TForm1& f = w.f;
    f.REdit10.SetText("2500");
    f.CheckBox2.UserClick();
    EXPECT_TRUE(f.REdit10.Visible());
    f.CheckBox2.UserClick();
    EXPECT_FALSE(f.REdit10.Visible());
    EXPECT_EQ(f.REdit10.Text(), "2500");

    f.Button1.SetCaption("設定完了");
    f.CheckBox3.UserClick();
    EXPECT_TRUE(f.Button1.Visible());
    EXPECT_EQ(f.Button1.Caption(), "設定完了") << "the caption is not changed";
    f.CheckBox3.UserClick();
    EXPECT_FALSE(f.Button1.Visible());

    f.CheckBox1.UserClick();
    EXPECT_TRUE(f.Button2.Visible());
    EXPECT_FALSE(f.REdit18.Visible());
    EXPECT_EQ(f.REdit18.Text(), "");
    f.REdit18.SetText("55");
    f.CheckBox1.UserClick();
    EXPECT_FALSE(f.Button2.Visible());
    EXPECT_TRUE(f.REdit18.Visible());
    EXPECT_EQ(f.REdit18.Text(), "70");
}

}  // namespace
