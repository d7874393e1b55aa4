// The property selection: the dialog's answer, new and existing files, the first-line rule.
#include <gtest/gtest.h>

#include <filesystem>

#include "main_test_support.h"
#include "platform/filesys.h"

namespace {

// Each test gets its own home folder with an empty work subfolder, where the properties it selects
// are created.
class Selection : public ::testing::Test {
  protected:
    mt::TempFolder home;
    mt::Window w{home.Path()};
    TForm1& f = w.f;

    void SetUp() override { std::filesystem::create_directory(home.File("work")); }
    std::string Work(const std::string& name) const { return home.File("work/" + name); }
};

// Only the exact extension "Fa1" is kept. Any other spelling gets ".Fa1" appended, e.g. "b.fa1"
// becomes "b.fa1.Fa1", and "d" becomes "d.Fa1".
TEST_F(Selection, ExtensionTestRespectsLetterCase) {
    const std::pair<const char*, const char*> cases[] = {
        {"a.Fa1", "a.Fa1"}, {"b.fa1", "b.fa1.Fa1"}, {"c.FA1", "c.FA1.Fa1"}, {"d", "d.Fa1"}};
    for (auto [typed, file] : cases) {
        w.services.ClearEvents();
        w.services.AnswerOpenFile(Work(typed));
        ASSERT_TRUE(f.SelectProperty());
        EXPECT_EQ(f.PropertyFile, Work(file));
        EXPECT_TRUE(vcl::FileExists(Work(file)));
        // The title drops the last four characters, e.g. "b.fa1.Fa1" gives "b.fa1".
        const std::string title = std::string(file).substr(0, std::string(file).size() - 4);
        EXPECT_EQ(f.Caption(), "Mirvak：" + title);
        EXPECT_EQ(w.services.Messages(),
                  std::vector<std::string>{"現在の【" + home.File("work") + "】に【" + title +
                                           "】を作成します(Y/y)"});
    }
    // Events are cleared on each pass, so the first event left is the last dialog, opened after a
    // property in work was already selected.
    const vcl::testing::Event& last = w.services.Events().front();
    EXPECT_EQ(last.open.initial_dir, home.File("work")) << "the folder of the open property";
}

TEST_F(Selection, RemembersTheFileInTheHomeDataFileAndMovesToItsFolder) {
    mt::WriteBytes(home.File("Qrtt.dat"), mt::Cp932("[出力ファイル名]\r\nDL=old\r\nTF=x\r\n\r\n"));
    // Starting from "/" makes the move to the property's folder visible.
    vcl::SetCurrentDir("/");
    w.services.AnswerOpenFile(Work("現場.Fa1"));
    f.SelectProperty();
    EXPECT_EQ(vcl::GetCurrentDir(), home.File("work"));
    // Only DL changes. The other key and the layout of Qrtt.dat stay as they were.
    EXPECT_EQ(mt::ReadBytes(home.File("Qrtt.dat")),
              mt::Cp932("[出力ファイル名]\r\nDL=" + Work("現場.Fa1") + "\r\nTF=x\r\n\r\n"));
    EXPECT_EQ(mt::ReadBytes(Work("現場.Fa1")), "");
    EXPECT_EQ(f.Label21.Caption(), "1");
    // The new file is empty, so no pick-up is shown and PrevPickIndex is -1.
    EXPECT_EQ(f.PrevPickIndex, -1);
}

struct FirstLineCase {
    const char* bytes;
    std::vector<std::string> entries;
};

// A first line of 0 or 2 bytes ("", "ab", "[]") gives no pick-ups, and the file is not rewritten.
// "x=1" is 3 bytes, so the sections are read.
TEST_F(Selection, AFirstLineShorterThanThreeBytesMeansNoPickUp) {
    const FirstLineCase cases[] = {
        {"\r\n[A]\r\n延長さ=1\r\n", {}},   {"ab\r\n[A]\r\n延長さ=1\r\n", {}},
        {"[]\r\n[A]\r\n延長さ=1\r\n", {}}, {"[A]\r\n延長さ=1\r\n[B]\r\n", {"A", "B"}},
        {"x=1\r\n[A]\r\n", {"A"}},
    };
    for (const FirstLineCase& c : cases) {
        const std::string bytes = mt::Cp932(c.bytes);
        mt::WriteBytes(Work("p.Fa1"), bytes);
        // A stale entry is put into ComboBox1 before each selection, to show that the list is
        // replaced rather than added to.
        f.ComboBox1.AddItem("stale");
        f.ComboBox1.SetText("stale");
        w.services.AnswerOpenFile(Work("p.Fa1"));
        f.SelectProperty();
        EXPECT_EQ(f.ComboBox1.Items(), c.entries) << c.bytes;
        if (c.entries.empty()) {
            EXPECT_EQ(f.ComboBox1.Text(), "") << c.bytes;
            EXPECT_EQ(f.PrevPickIndex, -1) << c.bytes;
            EXPECT_EQ(mt::ReadBytes(Work("p.Fa1")), bytes) << "not rewritten: " << c.bytes;
        } else {
            EXPECT_EQ(f.ComboBox1.Text(), c.entries[0]) << c.bytes;
            EXPECT_EQ(f.ComboBox1.ItemIndex(), 0);
            EXPECT_EQ(f.PrevPickIndex, 0) << c.bytes;
        }
    }
    EXPECT_TRUE(w.services.Messages().empty());
}

TEST_F(Selection, AnExistingFileWithoutSectionsHidesTheDeleteButton) {
    mt::WriteBytes(Work("p.Fa1"), "no sections here\r\n");
    f.Button3.SetVisible(true);
    w.services.AnswerOpenFile(Work("p.Fa1"));
    f.SelectProperty();
    EXPECT_TRUE(f.ComboBox1.Items().empty());
    EXPECT_FALSE(f.Button3.Visible());
}

// Cancelling the dialog from the F1 menu still saves 4200 under A, then shows the closing message
// and ends.
TEST(SelectionFromTheMenu, CancelEndsTheProgramAfterSavingTheShownPickUp) {
    mt::TempFolder home;
    mt::WriteBytes(home.File("p.Fa1"), mt::Cp932("[A]\r\n延長さ=1\r\n"));
    ASSERT_NO_FATAL_FAILURE(mt::PrepareDataFile(home, home.File("p.Fa1"), false));
    mt::Session s;
    s.Open();
    ASSERT_EQ(s.F().ComboBox1.Text(), "A");
    s.F().REdit1.UserSetText("4200");
    s.services.AnswerOpenFile(std::nullopt);
    s.F().F1.UserClick();
    EXPECT_EQ(s.services.Messages(), std::vector<std::string>{"終了させて頂きます"});
    EXPECT_TRUE(s.Ended());
    EXPECT_EQ(vcl::IniFile(home.File("p.Fa1")).ReadString("A", "延長さ", ""), "4200");
}

// The edit of A is saved to p.Fa1 before q.Fa1 is loaded, and q.Fa1 gains no section from it.
TEST(SelectionFromTheMenu, TheShownPickUpIsSavedBeforeAnotherPropertyOpens) {
    mt::TempFolder home;
    mt::WriteBytes(home.File("p.Fa1"), mt::Cp932("[A]\r\n延長さ=1\r\n"));
    mt::WriteBytes(home.File("q.Fa1"), mt::Cp932("[X]\r\n延長さ=2\r\n"));
    ASSERT_NO_FATAL_FAILURE(mt::PrepareDataFile(home, home.File("p.Fa1"), true));
    mt::Session s;
    s.Open();
    ASSERT_EQ(s.F().ComboBox1.Text(), "A");
    s.F().REdit1.UserSetText("4200");
    s.services.AnswerOpenFile(home.File("q.Fa1"));
    s.F().F1.UserClick();
    EXPECT_TRUE(s.services.Messages().empty());
    EXPECT_EQ(s.F().PropertyFile, home.File("q.Fa1"));
    EXPECT_EQ(s.F().ComboBox1.Text(), "X");
    EXPECT_EQ(s.F().REdit1.Text(), "2");
    EXPECT_EQ(vcl::IniFile(home.File("p.Fa1")).ReadString("A", "延長さ", ""), "4200");
    EXPECT_EQ(vcl::IniFile(home.File("q.Fa1")).ReadSections(), std::vector<std::string>{"X"});
}

}  // namespace
