// 編集File印刷[β版] on the model: the companion's lookup and start, the main window hidden while
// it runs and shown after without an activation, and a companion that is missing or only in the
// current folder.
#include <sys/stat.h>

#include <filesystem>

#include "main_test_support.h"
#include "platform/filesys.h"
#include "tests/support/scoped_env.h"

namespace {

using vcl::testing::Event;

// mirvak opened in the hidden mode on a property of one pick-up, its home the current folder; PATH
// leads nowhere.
class CompanionTest : public ::testing::Test {
  protected:
    void SetUp() override {
        mt::WriteBytes(home.File("p.Fa1"), mt::Cp932("[A]\r\n延長さ=5\r\n\r\n"));
        mt::WriteBytes(home.File("Qrtt.dat"),
                       mt::Cp932("[出力ファイル名]\r\nDL=" + home.File("p.Fa1") +
                                 "\r\nTF=" + home.Path() + "\r\n\r\n"));
        s.Open({"QWMZ"});
        ASSERT_TRUE(s.F().FileE1.Visible());
        auto activate = s.F().OnActivate;
        s.F().OnActivate = [this, activate] {
            ++activations;
            activate();
        };
        s.services.ClearEvents();
    }

    void ExpectBackAtOnceWithoutAStart() {
        EXPECT_TRUE(s.services.Events().empty());
        EXPECT_EQ(s.services.WaitForMessagesCalls(), 0);
        EXPECT_TRUE(s.F().Visible());
        EXPECT_EQ(activations, 0);
        EXPECT_TRUE(s.services.Messages().empty());
    }

    void PlaceCompanion(const std::string& dir) {
        std::filesystem::create_directories(dir);
        mt::WriteBytes(dir + "/tovelbra", "#!/bin/sh\n");
        ::chmod((dir + "/tovelbra").c_str(), 0755);
    }

    mt::TempFolder home;
    testenv::ScopedEnv path{"PATH", home.File("nowhere")};
    mt::Session s;
    int activations = 0;
};

TEST_F(CompanionTest, StartsTheCompanionInTheCurrentFolderAndWaitsHidden) {
    PlaceCompanion(home.File("bin"));
    testenv::ScopedEnv along{"PATH", home.File("bin")};
    s.services.process_polls = 3;
    std::vector<bool> shown_while_waiting;
    s.services.on_wait = [&] { shown_while_waiting.push_back(s.F().Visible()); };
    s.F().REdit1.SetText("77");  // what is on screen stays as it was

    s.F().FileE1Click();

    ASSERT_EQ(s.services.Events().size(), 1u);
    const Event& start = s.services.Events()[0];
    EXPECT_EQ(start.type, Event::Type::StartProcess);
    EXPECT_EQ(start.text, home.File("bin") + "/tovelbra");
    EXPECT_EQ(start.working_dir, home.Path());
    // The wait blocks for messages between polls; it never spins on the pump.
    EXPECT_EQ(shown_while_waiting, (std::vector<bool>{false, false, false}));
    EXPECT_EQ(s.services.ProcessMessagesCalls(), 0);
    EXPECT_TRUE(s.F().Visible());
    EXPECT_EQ(activations, 0);
    EXPECT_EQ(s.program->App().ActiveForm(), &s.F());
    EXPECT_EQ(s.F().REdit1.Text(), "77");
    EXPECT_TRUE(s.services.Messages().empty());
}

TEST_F(CompanionTest, FollowsTheCurrentFolderAndFindsTheCompanionAlongThePath) {
    PlaceCompanion(home.File("bin"));
    testenv::ScopedEnv along{"PATH", "/nonexistent:" + home.File("bin")};
    std::filesystem::create_directory(home.File("他の物件"));
    ASSERT_TRUE(vcl::SetCurrentDir(home.File("他の物件")));

    s.F().FileE1Click();

    ASSERT_EQ(s.services.Events().size(), 1u);
    EXPECT_EQ(s.services.Events()[0].text, home.File("bin") + "/tovelbra");
    EXPECT_EQ(s.services.Events()[0].working_dir, home.File("他の物件"));
    EXPECT_TRUE(s.F().Visible());
}

TEST_F(CompanionTest, AMissingCompanionGivesTheWindowBackAtOnceWithoutAMessage) {
    s.F().FileE1Click();
    ExpectBackAtOnceWithoutAStart();
}

// The current folder is the folder of the property chosen last: a program of that name there, or
// in a folder of it named on PATH, is not run.
TEST_F(CompanionTest, ACompanionInTheCurrentFolderIsNotRun) {
    std::filesystem::create_directory(home.File("他の物件"));
    ASSERT_TRUE(vcl::SetCurrentDir(home.File("他の物件")));
    PlaceCompanion(home.File("他の物件"));
    PlaceCompanion(home.File("他の物件/bin"));
    testenv::ScopedEnv along{"PATH", ":.:bin:" + home.File("nowhere")};
    s.F().FileE1Click();
    ExpectBackAtOnceWithoutAStart();
}

TEST_F(CompanionTest, ACompanionThatCannotStartGivesTheWindowBackAtOnce) {
    PlaceCompanion(home.File("bin"));
    testenv::ScopedEnv along{"PATH", home.File("bin")};
    s.services.process_polls = -1;
    s.F().FileE1Click();
    EXPECT_EQ(s.services.Events().size(), 1u);
    EXPECT_EQ(s.services.WaitForMessagesCalls(), 0);
    EXPECT_TRUE(s.F().Visible());
    EXPECT_TRUE(s.services.Messages().empty());
}

}  // namespace
