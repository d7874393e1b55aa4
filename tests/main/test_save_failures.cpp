// A file that cannot be written: the user is told which file and why, the operation ends there
// and the old file stays as it was.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <functional>

#include "file_size_limit.h"
#include "main_test_support.h"
#include "platform/filesys.h"

namespace {

using mt::FileSizeLimit;

// Each test starts from the saved session property with 擁壁A on screen. Events are then cleared, so
// the messages checked are only those of the operation under test.
class SaveFailure : public mt::OpenedProperty {
  protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(Start(mt::ReadBytes(mt::Fixture("session_property.Fa1"))));
        ASSERT_EQ(F().ComboBox1.Text(), "擁壁A");
        s.services.ClearEvents();
    }

    // Runs `op` while files cannot grow, and checks the message and the files.
    void ExpectRefused(const std::function<void()>& op, const std::string& refused_file) {
        // Both files are read before the limit so that they can be compared byte for byte
        // afterwards.
        const std::string property = mt::ReadBytes(file);
        const std::string data = mt::ReadBytes(home.File("Qrtt.dat"));
        {
            // The limit lasts only for this block; the checks afterwards and any later step in the
            // test can write again.
            FileSizeLimit limit(64);
            op();
        }
        ASSERT_NO_FATAL_FAILURE(mt::ExpectTooLargeMessage(s.services.Messages(), refused_file));
        EXPECT_EQ(mt::ReadBytes(file), property);
        EXPECT_EQ(mt::ReadBytes(home.File("Qrtt.dat")), data);
        // Only the two original files are left in the folder, so a write that was refused leaves
        // nothing behind.
        EXPECT_EQ(home.Entries(), (std::vector<std::string>{"Qrtt.dat", "p.Fa1"}))
            << "no temporary file is left";
    }
};

// The edit of REdit1 makes a save due, and it is the save that is refused when ComboBox1 switches.
TEST_F(SaveFailure, ChangingThePickUpKeepsTheShownOneOnScreenAndInTheBox) {
    F().REdit1.UserSetText("1");
    // The refused switch puts ComboBox1 back on 擁壁A at index 0, and PrevPickIndex still points to
    // it.
    ExpectRefused([&] { F().ComboBox1.UserSelect(1); }, file);
    EXPECT_EQ(F().ComboBox1.Text(), "擁壁A");
    EXPECT_EQ(F().ComboBox1.ItemIndex(), 0);
    EXPECT_EQ(F().PrevPickIndex, 0);
    EXPECT_EQ(F().REdit1.Text(), "1");
    // Without the limit the same switch saves 1 under 擁壁A and loads the second pick-up, whose 延長さ
    // is 3500.
    F().ComboBox1.UserSelect(1);  // writable again: the edit is saved under its own name
    EXPECT_EQ(vcl::IniFile(file).ReadString("擁壁A", "延長さ", ""), "1");
    EXPECT_EQ(F().REdit1.Text(), "3500");
}

// The name 新 is queued for the input Button4 asks for. The refused save leaves the list at its two
// entries.
TEST_F(SaveFailure, AddingStopsBeforeTheNewEntry) {
    s.services.AnswerInput("新");
    ExpectRefused([&] { F().Button4.UserClick(); }, file);
    EXPECT_EQ(F().ComboBox1.Items().size(), 2u);
}

TEST_F(SaveFailure, DeletingKeepsThePickUp) {
    F().ComboBox1.UserSelect(1);
    s.services.ClearEvents();
    s.services.AnswerQuestion(true);
    // Button3's question is answered yes. After the refused save the list and the shown pick-up
    // are unchanged.
    ExpectRefused([&] { F().Button3.UserClick(); }, file);
    EXPECT_EQ(F().ComboBox1.Items().size(), 2u);
    EXPECT_EQ(F().ComboBox1.Text(), "基礎B");
}

TEST_F(SaveFailure, StoringDefaults) {
    s.services.AnswerQuestion(true);
    // N32's refused file is Qrtt.dat, not the property.
    ExpectRefused([&] { F().N32.UserClick(); }, home.File("Qrtt.dat"));
}

TEST_F(SaveFailure, ClosingEndsTheProgramWithTheMessage) {
    F().REdit1.UserSetText("1");
    s.services.AnswerQuestion(true);
    // The queued yes answers the question whether to end without the edit, so the program ends
    // after the message.
    ExpectRefused([&] { F().Exit1.UserClick(); }, file);
    EXPECT_TRUE(s.Ended());
}

// The end of the program after a refused save of an edit: the message, then the question whether
// to end without the edit, for the menu 終了 and the window's close box alike.
class RefusedSaveAtTheEnd : public SaveFailure, public ::testing::WithParamInterface<mt::EndCase> {
  protected:
    // The close box and the 終了 menu item must lead to the same sequence of message and question.
    void End(const mt::EndCase& c) {
        if (c.close_box) {
            F().Close();
        } else {
            F().Exit1.UserClick();
        }
    }
};

TEST_P(RefusedSaveAtTheEnd, AsksWhetherToEndWithoutTheEdit) {
    const mt::EndCase& c = GetParam();
    // Switching to 基礎B before the edit makes the test check that the pick-up on screen, not the
    // first one, keeps its edit.
    F().ComboBox1.UserSelect(1);
    F().REdit1.UserSetText("1");
    s.services.ClearEvents();
    s.services.AnswerQuestion(c.end);
    ExpectRefused([&] { End(c); }, file);
    using Type = vcl::testing::Event::Type;
    // Exactly one message and then one question, in that order.
    ASSERT_EQ(mt::EventTypes(s.services), (std::vector<Type>{Type::Message, Type::Question}));
    const vcl::testing::Event& question = s.services.Events()[1];
    EXPECT_EQ(question.text, "編集した内容は保存されていません。保存せずに終了しますか？");
    EXPECT_EQ(question.kind, vcl::QuestionKind::LosesWork);
    EXPECT_EQ(s.Ended(), c.end);
    // An ended program hides its window; one that does not end keeps it visible.
    EXPECT_EQ(F().Visible(), !c.end);
    if (c.end) return;
    // The window stays as it was: the pick-up and its edit on screen, the box on it.
    EXPECT_EQ(F().ComboBox1.Text(), "基礎B");
    EXPECT_EQ(F().ComboBox1.ItemIndex(), 1);
    EXPECT_EQ(F().PrevPickIndex, 1);
    EXPECT_EQ(F().REdit1.Text(), "1");
    EXPECT_TRUE(F().B1.Checked());
    // Once the file can be written, the end saves the edit and asks nothing.
    s.services.ClearEvents();
    // The second end runs without the limit, so the edit is saved under 基礎B and no question is
    // asked.
    End(c);
    EXPECT_TRUE(s.services.Events().empty());
    EXPECT_TRUE(s.Ended());
    EXPECT_EQ(vcl::IniFile(file).ReadString("基礎B", "延長さ", ""), "1");
}

INSTANTIATE_TEST_SUITE_P(Ways, RefusedSaveAtTheEnd, ::testing::ValuesIn(mt::kEndCases),
                         mt::EndCaseName);

// A save that succeeds, or a pick-up that was not edited, ends the program without a question.
TEST_F(SaveFailure, TheEndAsksNothingWhenTheSaveSucceedsOrNothingWasEdited) {
    {
        // Nothing was edited, so closing under the limit shows nothing and ends.
        FileSizeLimit limit(64);
        F().Close();
    }
    EXPECT_TRUE(s.services.Events().empty());
    EXPECT_TRUE(s.Ended());
    // A second session opens the same property file; its edit is saved on close without any
    // message.
    mt::Session again;
    again.Open();
    again.services.ClearEvents();
    again.F().REdit1.UserSetText("1");
    again.F().Close();
    EXPECT_TRUE(again.services.Events().empty());
    EXPECT_TRUE(again.Ended());
    EXPECT_EQ(vcl::IniFile(file).ReadString("擁壁A", "延長さ", ""), "1");
}

// The refused save comes before the file dialog, so no OpenFile event is recorded and PropertyFile
// still names the old file.
TEST_F(SaveFailure, PropertySelectionEndsBeforeItsDialog) {
    F().REdit1.UserSetText("1");
    ExpectRefused([&] { F().F1.UserClick(); }, file);
    for (const vcl::testing::Event& e : s.services.Events())
        EXPECT_NE(e.type, vcl::testing::Event::Type::OpenFile);
    EXPECT_EQ(F().PropertyFile, file);
    EXPECT_EQ(F().ComboBox1.Text(), "擁壁A");
    EXPECT_EQ(F().REdit1.Text(), "1");
    EXPECT_FALSE(s.Ended());
}

// The folder is removed after PropertyFile points into it, so the save fails without any size
// limit, and the message must name the full path.
TEST_F(SaveFailure, AFolderThatIsGoneIsNamed) {
    std::filesystem::create_directory(home.File("sub"));
    F().PropertyFile = home.File("sub/q.Fa1");
    std::filesystem::remove(home.File("sub"));
    F().REdit1.UserSetText("1");
    F().ComboBox1.UserSelect(1);
    ASSERT_EQ(s.services.Messages().size(), 1u);
    EXPECT_NE(s.services.Messages()[0].find(home.File("sub/q.Fa1")), std::string::npos);
    EXPECT_EQ(F().ComboBox1.Text(), "擁壁A");
}

// A directory in place of the property file gives the read-failure message, and the directory is
// left where it is.
TEST_F(SaveFailure, AFileThatCannotBeReadIsNeverReplaced) {
    std::filesystem::create_directory(home.File("dir.Fa1"));
    F().PropertyFile = home.File("dir.Fa1");
    F().ComboBox1.UserSelect(1);
    ASSERT_EQ(s.services.Messages().size(), 1u);
    EXPECT_NE(s.services.Messages()[0].find("ファイルを読み込めませんでした"), std::string::npos);
    EXPECT_TRUE(std::filesystem::is_directory(home.File("dir.Fa1")));
}

// The result commands on a full disk: the property file, made large by a long note, cannot be
// written again, while a text output block still fits.
enum class ResultCommand { SingleTextOutput, ContinuousTextOutput, PrintAll };

struct ResultCase {
    const char* name;
    ResultCommand command;
    // block_written is true only where out.txt exists after the command.
    bool block_written;  // the text output itself was done before the save
};

// Lets gtest print a parameter by its name instead of its bytes.
void PrintTo(const ResultCase& c, std::ostream* os) { *os << c.name; }

class ResultCommandSaveFailure : public mt::OpenedProperty,
                                 public ::testing::WithParamInterface<ResultCase> {
  protected:
    // The limit applies to every file written while it lasts.
    static constexpr rlim_t kLimit = 20000;

    void SetUp() override {
        // The note is 2 × 20000 = 40000 bytes, so the property file is already larger than the
        // limit and cannot be rewritten, while a small out.txt still fits.
        const std::string note = "備考=" + std::string(2 * kLimit, 'x') + "\r\n";
        ASSERT_NO_FATAL_FAILURE(Open(mt::ReplaceAll(mt::ThreePickUps(), mt::Cp932("[擁壁A]\r\n"),
                                                    mt::Cp932("[擁壁A]\r\n" + note))));
        // 擁壁C (index 2) is selected so the checks can tell it apart from the first pick-up being
        // loaded over it.
        F().ComboBox1.UserSelect(2);
        ASSERT_EQ(F().ComboBox1.Text(), "擁壁C");
        F().REdit1.UserSetText("7770");
        // D1Click runs before the limit, so the limit applies only to the result command itself.
        F().D1Click();
        s.services.ClearEvents();
    }
};

TEST_P(ResultCommandSaveFailure, EndsTheCommandWithTheShownPickUpAndItsEditOnScreen) {
    const ResultCase& c = GetParam();
    const std::string out = home.File("out.txt");
    const std::string property = mt::ReadBytes(file);
    // The continuous case differs from the single one only by Q1Click before T1Click.
    if (c.command == ResultCommand::ContinuousTextOutput) F().Q1Click();
    {
        FileSizeLimit limit(kLimit);
        if (c.command == ResultCommand::PrintAll) {
            s.services.AnswerPrinterSetup(true);
            F().A2Click();
        } else {
            s.services.AnswerOpenFile(out);
            F().T1Click();
        }
    }
    ASSERT_NO_FATAL_FAILURE(mt::ExpectTooLargeMessage(s.services.Messages(), file));
    EXPECT_EQ(mt::ReadBytes(file), property);
    EXPECT_EQ(F().ComboBox1.Text(), "擁壁C") << "nothing is loaded over it";
    EXPECT_EQ(F().ComboBox1.ItemIndex(), 2);
    EXPECT_EQ(F().PrevPickIndex, 2);
    EXPECT_EQ(F().REdit1.Text(), "7770");
    // Only the single text output writes out.txt before the refused save, and no case sends a
    // print job.
    EXPECT_EQ(vcl::FileExists(out), c.block_written);
    EXPECT_EQ(s.services.printer.Jobs(), 0);
}

constexpr ResultCase kResultCases[] = {
    {"SingleTextOutput", ResultCommand::SingleTextOutput, true},
    {"ContinuousTextOutput", ResultCommand::ContinuousTextOutput, false},
    {"PrintAll", ResultCommand::PrintAll, false},
};

INSTANTIATE_TEST_SUITE_P(Commands, ResultCommandSaveFailure, ::testing::ValuesIn(kResultCases),
                         [](const ::testing::TestParamInfo<ResultCase>& info) {
                             return std::string(info.param.name);
                         });

// Start runs without the limit. Only ShowMainForm, which writes to Qrtt.dat, runs under it.
TEST(StartSaveFailure, AHomeFolderThatCannotBeRememberedEndsTheStartWithoutFurtherWrites) {
    mt::TempFolder home;
    const std::string data = mt::ReadBytes(mt::Fixture("Qrtt.dat"));
    mt::WriteBytes(home.File("Qrtt.dat"), data);
    mt::Session s;
    ASSERT_TRUE(s.Start());
    {
        FileSizeLimit limit(64);
        s.program->ShowMainForm();
    }
    ASSERT_EQ(s.services.Messages().size(), 1u);
    // The message names Qrtt.dat, the program ends, the file keeps its bytes and no other file
    // appears.
    EXPECT_NE(s.services.Messages()[0].find(home.File("Qrtt.dat")), std::string::npos);
    EXPECT_TRUE(s.Ended());
    EXPECT_EQ(mt::ReadBytes(home.File("Qrtt.dat")), data);
    EXPECT_EQ(home.Entries(), std::vector<std::string>{"Qrtt.dat"});
}

}  // namespace
