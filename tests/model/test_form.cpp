/*
 * Drives forms of a vcl::Application through show, hide and close, checking that activation,
 * OnShow, subscriber notices and OnCloseQuery/OnClose happen in the expected order. It also covers
 * tab navigation, menu lookup by name, listeners added during a notice, and key routing from a
 * reachable menu item to a form-level shortcut. Each test builds its own Application, so no state
 * is shared between tests.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/application.h"
#include "platform/form.h"

namespace {

// Hiding and reshowing the active form keeps it active and fires nothing. Only after editor has
// been the active form does main's next show count, taking the count from 1 to 2.
TEST(FormActivation, RunsOnFirstShowAndOnReturnFromAnotherForm) {
    vcl::Application app;
    vcl::Form main(app, "Main"), editor(app, "Editor");
    int main_activations = 0;
    main.OnActivate = [&] { ++main_activations; };
    main.Show();
    EXPECT_EQ(main_activations, 1);
    main.Hide();
    main.Show();
    EXPECT_EQ(main_activations, 1) << "hide and show again is no activation";
    editor.Show();
    main.Hide();
    editor.Hide();
    main.Show();
    EXPECT_EQ(main_activations, 2);
    EXPECT_EQ(app.ActiveForm(), &main);
}

// The refused show checks that OnShow runs before subscribers are told, and that a Close() inside
// OnShow leaves the form hidden, never activated, and main still active. notices_before is then
// reset so the ordering check holds again on the next show.
TEST(FormShow, RunsOnShowWhenHiddenAndAFormThatClosesThereIsNeverActivated) {
    vcl::Application app;
    vcl::Form main(app, "Main"), editor(app, "Editor");
    int shows = 0, activations = 0, notices = 0, notices_before = 0;
    bool refuse = false;
    editor.OnShow = [&] {
        ++shows;
        EXPECT_EQ(notices, notices_before) << "OnShow runs before the view is told";
        if (refuse) editor.Close();
    };
    editor.OnActivate = [&] { ++activations; };
    editor.Subscribe([&](vcl::Form&) { ++notices; });
    main.Show();
    refuse = true;
    editor.Show();
    EXPECT_EQ(shows, 1);
    EXPECT_FALSE(editor.Visible());
    EXPECT_EQ(activations, 0);
    EXPECT_EQ(app.ActiveForm(), &main);
    refuse = false;
    notices_before = notices;
    editor.Show();
    editor.Show();
    EXPECT_EQ(shows, 2) << "an open form is not shown again";
    EXPECT_TRUE(editor.Visible());
    EXPECT_EQ(activations, 1);
}

// Closing main, the only form created, runs OnClose and marks the application terminated.
TEST(FormActivation, ClosingTheMainFormEndsTheProgram) {
    vcl::Application app;
    vcl::Form main(app, "Main");
    bool closed = false;
    main.OnClose = [&] { closed = true; };
    main.Show();
    main.Close();
    EXPECT_TRUE(closed);
    EXPECT_TRUE(app.Terminated());
}

// A close that the form refuses in OnCloseQuery leaves it open, unclosed, and the program on;
// the next close that it allows closes it.
TEST(FormActivation, ACloseTheFormRefusesKeepsItAndTheProgram) {
    vcl::Application app;
    vcl::Form main(app, "Main");
    int queries = 0, closes = 0;
    bool allow = false;
    // can_close arrives true on every query, so a handler that leaves it alone allows the close.
    main.OnCloseQuery = [&](bool& can_close) {
        ++queries;
        EXPECT_TRUE(can_close) << "a close is allowed unless refused";
        can_close = allow;
    };
    main.OnClose = [&] { ++closes; };
    main.Show();
    main.Close();
    EXPECT_EQ(queries, 1);
    EXPECT_EQ(closes, 0);
    EXPECT_TRUE(main.Visible());
    EXPECT_FALSE(app.Terminated());
    allow = true;
    main.Close();
    EXPECT_EQ(queries, 2);
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(main.Visible());
    EXPECT_TRUE(app.Terminated());
}

// Tab order is a=0, rg=1, b=2, d=3. Forward from a skips rg while it has no selected item and b
// while it is hidden, reaching d. Once rg has item 0 it is next. The search wraps past either end.
TEST(FormFocus, SelectNextSkipsHiddenAndRadioGroupWithoutSelection) {
    vcl::Application app;
    vcl::Form form(app, "F");
    vcl::Edit a(&form, "a"), b(&form, "b"), d(&form, "d");
    vcl::RadioGroup rg(&form, "rg");
    rg.SetItems({"x", "y"});
    a.SetTabOrder(0);
    rg.SetTabOrder(1);
    b.SetTabOrder(2);
    d.SetTabOrder(3);
    b.SetVisible(false);
    EXPECT_EQ(form.FindNextControl(&a, true), &d);
    rg.SetItemIndex(0);
    EXPECT_EQ(form.FindNextControl(&a, true), &rg);
    EXPECT_EQ(form.FindNextControl(&d, true), &a) << "wraps round";
    EXPECT_EQ(form.FindNextControl(&a, false), &d);
    form.SelectNext(&a, true);
    EXPECT_EQ(form.ActiveControl(), &rg);
}

// sub is found below top even though it was added after top joined the main menu; an unknown name
// gives nullptr.
TEST(FormMenu, FindsItemsByName) {
    vcl::Application app;
    vcl::Form form(app, "F");
    vcl::MenuItem top("Top", "T", vcl::MenuKind::Menu), sub("Sub", "S", vcl::MenuKind::Command);
    form.MainMenu().Add(top);
    top.Add(sub);
    EXPECT_EQ(form.FindMenuItem("Sub"), &sub);
    EXPECT_EQ(form.FindMenuItem("None"), nullptr);
}

// A listener may subscribe others while the form notifies (a window made as the form first
// shows subscribes itself): the running listener stays intact and the new ones hear the change.
TEST(FormNotices, AListenerMaySubscribeOthersWhileTheFormNotifies) {
    vcl::Application app;
    vcl::Form form(app, "Form");
    int late_notices = 0;
    bool subscribed = false;
    form.Subscribe([&](vcl::Form& f) {
        // The guard keeps later notices from subscribing yet more listeners.
        if (subscribed) return;
        subscribed = true;
        // Each added listener hears the show that is still being announced (64) and then the
        // caption change once more (128).
        for (int i = 0; i < 64; ++i) f.Subscribe([&](vcl::Form&) { ++late_notices; });
        EXPECT_TRUE(subscribed);  // this listener's own state is still there
    });
    form.Show();
    EXPECT_EQ(late_notices, 64);
    form.SetCaption("次");
    EXPECT_EQ(late_notices, 128);
}

// A form with a menu item on F1 under Help and a form-level key on F2.
struct KeyedForm {
    vcl::Application app;
    vcl::Form form{app, "Main"};
    vcl::MenuItem help{"Help", "Help(&H)", vcl::MenuKind::Menu};
    vcl::MenuItem manual{"Manual", "説明書(&M)", vcl::MenuKind::Command};
    std::vector<std::string> ran;
    // F1 is held by both the manual item and the form, F2 only by the form. The form keys are
    // added F2 first so their order can be checked.
    KeyedForm() {
        form.MainMenu().Add(help);
        help.Add(manual);
        manual.SetShortCut("F1");
        manual.OnClick = [this] { ran.push_back("menu"); };
        form.AddShortCut("F2", [this] { ran.push_back("form F2"); });
        form.AddShortCut("F1", [this] { ran.push_back("form F1"); });
    }
};

// The item takes F1 only while it is visible, enabled and under a visible menu; otherwise the
// form's own F1 runs. A key nobody holds, or an empty key, returns false and runs nothing.
TEST(FormShortCut, AKeyChoosesItsReachableMenuItemElseTheFormsKey) {
    const struct {
        const char* what;
        std::function<void(KeyedForm&)> set_up;
        const char* key;
        bool handled;
        std::vector<std::string> ran;
    } cases[] = {
        {"the menu item", [](KeyedForm&) {}, "F1", true, {"menu"}},
        {"a hidden item",
         [](KeyedForm& k) { k.manual.SetVisible(false); },
         "F1",
         true,
         {"form F1"}},
        {"a disabled item",
         [](KeyedForm& k) { k.manual.SetEnabled(false); },
         "F1",
         true,
         {"form F1"}},
        {"under a hidden menu",
         [](KeyedForm& k) { k.help.SetVisible(false); },
         "F1",
         true,
         {"form F1"}},
        {"the form's key", [](KeyedForm&) {}, "F2", true, {"form F2"}},
        {"a key nothing holds", [](KeyedForm&) {}, "F3", false, {}},
        {"no key", [](KeyedForm&) {}, "", false, {}},
    };
    for (const auto& c : cases) {
        // A fresh KeyedForm per case keeps one case's hiding or disabling from reaching the next.
        KeyedForm k;
        c.set_up(k);
        EXPECT_EQ(k.form.UserShortCut(c.key), c.handled) << c.what;
        EXPECT_EQ(k.ran, c.ran) << c.what;
    }
}

// Form keys keep their adding order. Re-setting an item's key to the one it has sends no notice, a
// new key sends exactly one, and neither checks the item.
TEST(FormShortCut, TheKeysAreKeptInOrderAndAMenuItemsKeyIsAChangeOfTheItem) {
    KeyedForm k;
    EXPECT_EQ(k.form.ShortCutKeys(), (std::vector<std::string>{"F2", "F1"}));
    EXPECT_EQ(k.manual.ShortCut(), "F1");
    int notices = 0;
    k.manual.Subscribe([&](vcl::MenuItem&) { ++notices; });
    k.manual.SetShortCut("F1");
    EXPECT_EQ(notices, 0);
    k.manual.SetShortCut("Ctrl+M");
    EXPECT_EQ(notices, 1);
    EXPECT_FALSE(k.manual.Checked()) << "a key does not mark the item";
}

}  // namespace
