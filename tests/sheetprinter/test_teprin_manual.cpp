// F1 in tovelbra's window opens the manual found beside the program.
#include <gtest/gtest.h>

#include <memory>

#include "main_test_support.h"
#include "platform/testing/scripted_services.h"
#include "sheetprinter/tovelbra_program.h"

namespace {

// Started and shown on construction. services is declared before program, so it exists when
// program is built on it.
struct Tovelbra {
    Tovelbra() {
        program.Start();
        program.ShowMainForm();
    }
    vcl::testing::ScriptedServices services;
    TovelbraProgram program{services};
};

TEST(TovelbraManual, F1OpensTheManualBesideTheProgram) {
    mt::TempFolder folder;
    std::unique_ptr<Tovelbra> t;
    mt::ExpectManualCases(
        folder.Path(),
        [&]() -> vcl::testing::ScriptedServices& {
            // The old instance goes first, so each case gets new services and a newly started
            // program.
            t.reset();
            t = std::make_unique<Tovelbra>();
            return t->services;
        },
        [&] { EXPECT_TRUE(t->program.Form1().UserShortCut("F1")); });
}

// Beyond F1, the shortcut list holds nothing, so F2 is not handled.
TEST(TovelbraManual, F1IsTheWindowsOnlyKeyAndLeavesItAsItWas) {
    mt::TempFolder folder;
    Tovelbra t;
    tovelbra::TForm1& f = t.program.Form1();
    EXPECT_EQ(f.ShortCutKeys(), std::vector<std::string>{"F1"});
    EXPECT_FALSE(f.UserShortCut("F2"));
    // An empty folder holds no manual, so F1 can only show the message. Clearing the events makes
    // only F1's own event count.
    t.services.program_folder = folder.Path();
    t.services.ClearEvents();
    EXPECT_TRUE(f.UserShortCut("F1"));
    EXPECT_EQ(t.services.Messages().size(), 1u) << "the missing manual's message only";
    EXPECT_EQ(t.services.Events().size(), 1u);
    // The window stays in its small start state: the same controls visible and the same width.
    EXPECT_TRUE(f.Button1.Visible());
    EXPECT_FALSE(f.LB1.Visible());
    EXPECT_EQ(f.ClientWidth(), tovelbra::TForm1::kSmallWidth);
}

}  // namespace
