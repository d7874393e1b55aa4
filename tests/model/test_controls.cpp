/*
 * Tests the platform controls' event rules. Setters called from code change state and notify
 * subscribers but run no OnChange or OnDropDown handler, while the User* calls act as a person
 * would and run them. A check box's SetChecked is the exception: it runs OnClick when the value
 * changes. Menu marks, radio groups, out-of-range combo entries and key filtering are checked as
 * well.
 */
#include <gtest/gtest.h>

#include "platform/application.h"
#include "platform/controls.h"
#include "platform/form.h"

namespace {

struct ControlsTest : ::testing::Test {
    vcl::Application app;
    // Each control below is created with this form as its parent.
    vcl::Form form{app, "Form"};
};

TEST_F(ControlsTest, SettingCheckBoxToNewValueRunsOnClickOnce) {
    vcl::CheckBox box(&form, "Box");
    int clicks = 0;
    bool seen_checked = false;
    box.OnClick = [&] {
        ++clicks;
        seen_checked = box.Checked();
    };
    // OnClick runs after the value has changed, and only when it changes.
    box.SetChecked(true);
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(seen_checked) << "the handler sees the new value";
    box.SetChecked(true);
    EXPECT_EQ(clicks, 1) << "the same value runs nothing";
    box.SetChecked(false);
    EXPECT_EQ(clicks, 2);
    // A user click flips the box from unchecked to checked and runs the handler.
    box.UserClick();
    EXPECT_EQ(clicks, 3);
    EXPECT_TRUE(box.Checked());
}

TEST_F(ControlsTest, ProgramSideComboChangesRunNothing) {
    vcl::ComboBox combo(&form, "Combo");
    int changes = 0, drops = 0;
    combo.OnChange = [&] { ++changes; };
    combo.OnDropDown = [&] { ++drops; };
    combo.SetItems({"a", "b", "c"});
    combo.SetItemIndex(1);
    combo.SetText("zz");
    combo.AddItem("d");
    // None of the code-side calls above ran a handler.
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(drops, 0);
    combo.SetItemIndex(2);
    EXPECT_EQ(combo.Text(), "c") << "selecting an entry shows its text";

    combo.UserSelect(0);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(combo.Text(), "a");
    combo.UserSetText("b");
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(combo.ItemIndex(), 1) << "typed text naming an entry selects it";
    combo.UserSetText("new");
    // Text naming no entry leaves no selection.
    EXPECT_EQ(combo.ItemIndex(), -1);
    combo.UserDropDown();
    EXPECT_EQ(drops, 1);
}

TEST_F(ControlsTest, ComboEntryOutsideItemsReadsEmpty) {
    vcl::ComboBox combo(&form, "Combo");
    combo.SetItems({"a"});
    EXPECT_EQ(combo.Item(-1), "");
    EXPECT_EQ(combo.Item(1), "");
    // An index past the single item is taken as no selection.
    combo.SetItemIndex(5);
    EXPECT_EQ(combo.ItemIndex(), -1);
}

TEST_F(ControlsTest, MenuClickRunsHandlerAndLeavesTheMark) {
    vcl::MenuItem root("root", "R", vcl::MenuKind::Submenu);
    vcl::MenuItem a("a", "A", vcl::MenuKind::Check), b("b", "B", vcl::MenuKind::Check);
    root.Add(a);
    root.Add(b);
    int clicks = 0;
    a.OnClick = [&] { ++clicks; };
    a.UserClick();
    EXPECT_EQ(clicks, 1);
    // A click only runs the handler; a check item gets its mark only from SetChecked.
    EXPECT_FALSE(a.Checked()) << "only the handler sets the mark";
    a.OnClick = [&] { a.SetChecked(true); };
    a.UserClick();
    EXPECT_TRUE(a.Checked());
    int b_clicks = 0;
    b.OnClick = [&] { ++b_clicks; };
    b.SetChecked(true);
    EXPECT_EQ(b_clicks, 0) << "setting a mark from code runs nothing";
    EXPECT_TRUE(a.Checked()) << "check items are independent";
}

TEST_F(ControlsTest, RadioItemMarkClearsSiblings) {
    vcl::MenuItem root("root", "R", vcl::MenuKind::Submenu);
    vcl::MenuItem a("a", "A", vcl::MenuKind::Check), b("b", "B", vcl::MenuKind::Check);
    a.SetRadioItem(true);
    b.SetRadioItem(true);
    root.Add(a);
    root.Add(b);
    a.SetChecked(true);
    b.SetChecked(true);
    // Marking b clears a because both are radio items under the same parent.
    EXPECT_FALSE(a.Checked());
    EXPECT_TRUE(b.Checked());
}

TEST_F(ControlsTest, ChangeNotificationsReachTheView) {
    vcl::Edit edit(&form, "Edit");
    int notified = 0;
    edit.Subscribe([&](vcl::Control&) { ++notified; });
    edit.SetText("1");
    edit.SetVisible(false);
    // Subscribers hear every change made from code, visibility included, while OnChange runs only
    // for user input.
    EXPECT_EQ(notified, 2);
    int changes = 0;
    edit.OnChange = [&] { ++changes; };
    edit.SetText("2");
    EXPECT_EQ(changes, 0);
    edit.UserSetText("3");
    EXPECT_EQ(changes, 1);
}

TEST_F(ControlsTest, KeyPressHandlerMayChangeTheKey) {
    vcl::Edit edit(&form, "Edit");
    edit.OnKeyPress = [](char& k) {
        if (k == 13) k = 0;
    };
    // The handler turns Enter (13) into 0, and UserKeyPress returns the key as the handler left
    // it.
    EXPECT_EQ(edit.UserKeyPress(13), 0);
    EXPECT_EQ(edit.UserKeyPress('a'), 'a');
}

}  // namespace
