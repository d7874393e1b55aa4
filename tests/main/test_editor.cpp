// The standard-finish editor in scripted sessions: opening it from the main window, editing lines,
// 登録終了 with "Qrtt.dat" compared byte for byte, 編集放棄 and the close box, and the failures.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "file_size_limit.h"
#include "main/ListIn.h"
#include "main_test_support.h"
#include "platform/filesys.h"

namespace {

using vcl::QuestionKind;
using vcl::testing::Event;

// Ten lines from the names given; the rest empty.
std::vector<std::string> TenLines(std::vector<std::string> names) {
    // resize pads with empty strings up to ten lines and would cut a longer list to ten.
    names.resize(10);
    return names;
}

// The ten lines the editor's front list shows for the fixture data file that OpenedProperty
// prepares. kBack holds the same for the back list.
const std::vector<std::string> kFront = {"打放補修", "吹付タイル", "弾性リシン吹付", "モルタル金鏝",
                                         "小口Ｔ張", "45二丁T張",  "二丁掛ﾀｲﾙ張",    "御影石張",
                                         "石調塗装", "撥水剤塗布"};
const std::vector<std::string> kBack = {
    "打放補修", "モルタル刷毛引", "アスファルト塗布", "吹付タイル", "リシン吹付",
    "擬石吹付", "鉄平石張",       "石目調塗装",       "撥水剤塗布", "防水モルタル"};

// A session opened on 物件.Fa1 from the session_property fixture, with 擁壁A on screen and the start's
// events cleared.
class Editor : public mt::OpenedProperty {
  protected:
    Editor() : OpenedProperty("物件.Fa1") {}

    // This member is initialized after the base's members, so home already has its path.
    // "Qrtt.dat" itself is written by Start during SetUp.
    std::string data_file = home.File("Qrtt.dat");

    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(Start(mt::ReadBytes(mt::Fixture("session_property.Fa1"))));
        ASSERT_EQ(F().ComboBox1.Text(), "擁壁A");
        s.services.ClearEvents();
    }
    TLI_Menu& E() { return s.program->LI_Menu(); }
    // The editor is opened through the main window's menu item E1, as a user would open it.
    void Open() { F().E1.UserClick(); }
    // Chooses line `index` of `list`, types `text` and stores it with OK.
    void Store(vcl::ListBox& list, int index, const std::string& text) {
        // Choosing a line shows the edit box. Enter (key 13) asks the question, so its answer is
        // queued before the key press. OK keeps the text only in the list, not yet in the file.
        list.UserSelect(index);
        E().Edit1.UserSetText(text);
        s.services.AnswerQuestion(true);
        E().Edit1.UserKeyPress(13);
    }
    // Closing hides the editor, shows and activates the main window, and empties the three edited
    // lists. ListBox4 is not checked, because it stays empty throughout.
    void ExpectClosed() {
        EXPECT_FALSE(E().Visible());
        EXPECT_TRUE(F().Visible());
        EXPECT_EQ(s.program->App().ActiveForm(), &F());
        for (const vcl::ListBox* l : {&E().ListBox1, &E().ListBox2, &E().ListBox3})
            EXPECT_EQ(l->Count(), 0) << l->Name();
    }
};

// Checks the design alone, without a program. The titles are listed as Label1, Label3, Label2,
// Label6 because that is the order of the lists they stand above, left to right.
TEST(EditorDesign, WindowControlsAndMenuAsDesigned) {
    vcl::Application app;
    TLI_MenuDesign d(app);
    EXPECT_EQ(d.Name(), "LI_Menu");
    EXPECT_EQ(d.Caption(), "標準仕上編集");
    EXPECT_EQ(d.ClientWidth(), 536);
    EXPECT_EQ(d.ClientHeight(), 255);
    EXPECT_EQ(d.GetFont().name, "ＭＳ Ｐゴシック");
    EXPECT_FALSE(d.Visible());
    const vcl::Label* titles[] = {&d.Label1, &d.Label3, &d.Label2, &d.Label6};
    const vcl::ListBox* lists[] = {&d.ListBox1, &d.ListBox2, &d.ListBox3, &d.ListBox4};
    const char* captions[] = {"表面仕上", "裏面仕上", "天端仕上", "拡張用"};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(titles[i]->Caption(), captions[i]);
        EXPECT_EQ(titles[i]->Bounds().left, lists[i]->Bounds().left) << "title above its list";
        if (i > 0) {
            EXPECT_GT(lists[i]->Bounds().left, lists[i - 1]->Bounds().left);
        }
        EXPECT_EQ(lists[i]->Count(), 0);
    }
    EXPECT_FALSE(d.ListBox4.Enabled());
    EXPECT_EQ(d.ListBox4.BackColor(), 0xFFA500u);
    EXPECT_FALSE(d.Label4.Visible());
    EXPECT_EQ(d.Label4.Caption(), "   ");
    EXPECT_FALSE(d.Edit1.Visible());
    EXPECT_EQ(d.Edit1.Text(), "Edit1");
    EXPECT_FALSE(d.Label5.Visible());
    ASSERT_EQ(d.MainMenu().Items().size(), 1u);
    EXPECT_EQ(d.File1.Caption(), "FILE(&F)");
    // The FILE menu holds exactly two items, 登録終了 (S1) first and then 編集放棄 (Q1).
    ASSERT_EQ(d.File1.Items().size(), 2u);
    EXPECT_EQ(d.File1.Items()[0], &d.S1);
    EXPECT_EQ(d.S1.Caption(), "登録終了(&S)");
    EXPECT_EQ(d.Q1.Caption(), "編集放棄(&Q)");
}

// The program makes three forms, and the editor is the last, created hidden.
TEST_F(Editor, CreatedHiddenByTheProgramBlockAfterTheOtherForms) {
    const auto& forms = s.program->App().Forms();
    ASSERT_EQ(forms.size(), 3u);
    EXPECT_EQ(forms[2], &E());
    EXPECT_FALSE(E().Visible());
}

// Opening loads the front, back and top lists from "Qrtt.dat", with ten lines each, and leaves
// ListBox4 empty. It asks nothing and shows no message.
TEST_F(Editor, OpensWithTheThreeListsAndHidesTheMainWindow) {
    Open();
    EXPECT_TRUE(E().Visible());
    EXPECT_FALSE(F().Visible());
    EXPECT_EQ(s.program->App().ActiveForm(), &E());
    EXPECT_EQ(E().ListBox1.Items(), kFront);
    EXPECT_EQ(E().ListBox2.Items(), kBack);
    EXPECT_EQ(E().ListBox3.Count(), 10);
    EXPECT_EQ(E().ListBox3.Item(4), "役物Ｔ張");
    EXPECT_EQ(E().ListBox4.Count(), 0);
    EXPECT_FALSE(E().Edit1.Visible());
    EXPECT_FALSE(E().Label4.Visible());
    EXPECT_TRUE(s.services.Events().empty());
}

// A back section with only LSF1 to LSF3 is shown padded with seven empty lines. 登録終了 then writes
// LSF4 to LSF10 empty into that section in place, and every other byte stays as it was. The main
// window's ComboBox3 receives the same ten back lines.
TEST_F(Editor, BackSectionWithThreeKeysComesBackWithTenAndEverythingElseAsItWas) {
    const std::string front =
        "[表面仕上]\r\nLSF1=打放補修\r\nLSF2=吹付タイル\r\nLSF3=\r\nLSF4=a\r\nLSF5=b\r\nLSF6=c\r\n"
        "LSF7=d\r\nLSF8=e\r\nLSF9=f\r\nLSF10=g\r\n\r\n";
    const std::string top =
        "[天端仕上]\r\nLSF1=t1\r\nLSF2=t2\r\nLSF3=t3\r\nLSF4=t4\r\nLSF5=t5\r\nLSF6=t6\r\n"
        "LSF7=t7\r\nLSF8=t8\r\nLSF9=t9\r\nLSF10=t10\r\n\r\n";
    const std::string rest =
        "[出力ファイル名]\r\nDL=" + file + "\r\nTF=" + home.Path() +
        "\r\n\r\n[Default]\r\nNe=1\r\nAd=1\r\nNn=2\r\nSr=1\r\nSh=1\r\nPs=1\r\n\r\n"
        "[自社]\r\n担当=山田\r\n\r\n";
    mt::WriteBytes(
        data_file,
        mt::Cp932(front + "[裏面仕上]\r\nLSF1=u1\r\nLSF2=u2\r\nLSF3=u3\r\n\r\n" + top + rest));
    Open();
    EXPECT_EQ(E().ListBox2.Items(), TenLines({"u1", "u2", "u3"}));
    E().S1.UserClick();
    EXPECT_EQ(mt::ReadBytes(data_file),
              mt::Cp932(front +
                        "[裏面仕上]\r\nLSF1=u1\r\nLSF2=u2\r\nLSF3=u3\r\nLSF4=\r\nLSF5=\r\nLSF6=\r\n"
                        "LSF7=\r\nLSF8=\r\nLSF9=\r\nLSF10=\r\n\r\n" +
                        top + rest));
    EXPECT_EQ(F().ComboBox3.Items(), TenLines({"u1", "u2", "u3"}));
    ExpectClosed();
}

TEST_F(Editor, CancelLeavesTheLineAndTheEditBoxAndEnterAsksAgain) {
    const std::string before = mt::ReadBytes(data_file);
    Open();
    E().ListBox1.UserSelect(1);
    EXPECT_TRUE(E().Edit1.Visible());
    EXPECT_TRUE(E().Label4.Visible());
    EXPECT_EQ(E().Label4.Caption(), "表面仕上");
    EXPECT_EQ(E().Label5.Caption(), "1");
    EXPECT_FALSE(E().Label5.Visible());
    EXPECT_EQ(E().Edit1.Text(), "吹付タイル");
    E().Edit1.UserSetText(" 新しい仕上 ");
    // An ordinary key press asks nothing; only Enter asks.
    E().Edit1.UserKeyPress('a');
    EXPECT_TRUE(s.services.Events().empty()) << "only Enter asks";
    // A No leaves the list unchanged and keeps the edit box open with the typed text. The Yes that
    // follows then stores the text untrimmed and hides the box.
    s.services.AnswerQuestion(false);
    E().Edit1.UserKeyPress(13);
    EXPECT_EQ(E().ListBox1.Items(), kFront);
    EXPECT_TRUE(E().Edit1.Visible());
    EXPECT_EQ(E().Edit1.Text(), " 新しい仕上 ");
    s.services.AnswerQuestion(true);
    E().Edit1.UserKeyPress(13);
    ASSERT_EQ(s.services.Events().size(), 2u);
    for (const Event& e : s.services.Events()) {
        EXPECT_EQ(e.type, Event::Type::Question);
        EXPECT_EQ(e.text, "表面仕上に登録しますか？");
        EXPECT_EQ(e.kind, QuestionKind::Information);
    }
    EXPECT_EQ(E().ListBox1.Item(1), " 新しい仕上 ") << "stored as typed, nothing trimmed";
    EXPECT_FALSE(E().Edit1.Visible());
    EXPECT_FALSE(E().Label4.Visible());
    EXPECT_EQ(mt::ReadBytes(data_file), before) << "nothing is written before 登録終了";
}

// Choosing a back line while a front line is open deselects the other lists and drops the typed
// text unsaved. Enter then stores only into the back list. On 登録終了 the file differs from before
// only in the back section's LSF5 line.
TEST_F(Editor, BackLineChosenWhileAFrontLineIsEditedIsStoredInTheBackListOnly) {
    const std::string before = mt::ReadBytes(data_file);
    Open();
    E().ListBox1.UserSelect(0);
    E().Edit1.UserSetText("未登録の入力");
    E().ListBox2.UserSelect(4);
    EXPECT_EQ(E().ListBox1.ItemIndex(), -1);
    EXPECT_EQ(E().ListBox3.ItemIndex(), -1);
    EXPECT_EQ(E().Label4.Caption(), "裏面仕上");
    EXPECT_EQ(E().Label5.Caption(), "4");
    EXPECT_EQ(E().Edit1.Text(), "リシン吹付") << "the typed text is replaced";
    E().Edit1.UserSetText("骨材吹付");
    s.services.AnswerQuestion(true);
    E().Edit1.UserKeyPress(13);
    EXPECT_EQ(s.services.Events().at(0).text, "裏面仕上に登録しますか？");
    EXPECT_EQ(E().ListBox1.Items(), kFront);
    EXPECT_EQ(E().ListBox2.Item(4), "骨材吹付");
    EXPECT_EQ(mt::ReadBytes(data_file), before) << "nothing is written before 登録終了";
    E().S1.UserClick();
    EXPECT_EQ(mt::ReadBytes(data_file), mt::ReplaceAll(before, mt::Cp932("LSF5=リシン吹付\r\n"),
                                                       mt::Cp932("LSF5=骨材吹付\r\n")));
    // Only the main window list fed by the back list (ComboBox3) changes; ComboBox2 keeps the
    // front lines.
    EXPECT_EQ(F().ComboBox3.Item(4), "骨材吹付");
    EXPECT_EQ(F().ComboBox2.Items(), kFront);
    ExpectClosed();
}

// An empty text is a valid line. The default "missing" tells an absent key from a written empty
// value. ComboBox4 still offers ten entries, the first of them empty.
TEST_F(Editor, AnEmptyLineIsStoredAndOfferedAsAnEmptyEntry) {
    Open();
    Store(E().ListBox3, 0, "");
    EXPECT_EQ(E().ListBox3.Item(0), "");
    E().S1.UserClick();
    EXPECT_EQ(vcl::IniFile(data_file).ReadString("天端仕上", "LSF1", "missing"), "");
    ASSERT_EQ(F().ComboBox4.Items().size(), 10u);
    EXPECT_EQ(F().ComboBox4.Item(0), "");
    EXPECT_EQ(F().ComboBox4.Item(1), "吹付タイル");
}

// Both ways close without writing. Each round stores two lines, leaves a third chosen and closes.
// Reopening reads the untouched file, with no line in edit, and Q1 closes the editor before the
// next way.
TEST_F(Editor, AbandonOrCloseBoxAfterStoredLinesLeavesTheFileAndReopensFromIt) {
    const std::pair<const char*, std::function<void(TLI_Menu&)>> ways[] = {
        {"編集放棄", [](TLI_Menu& e) { e.Q1.UserClick(); }},
        {"close box", [](TLI_Menu& e) { e.Close(); }},
    };
    const std::string before = mt::ReadBytes(data_file);
    for (const auto& [name, close] : ways) {
        Open();
        Store(E().ListBox1, 2, "変更一");
        Store(E().ListBox2, 9, "変更二");
        E().ListBox3.UserSelect(3);  // a line being edited when the editor closes
        close(E());
        EXPECT_EQ(mt::ReadBytes(data_file), before) << name;
        ExpectClosed();
        EXPECT_EQ(F().ComboBox2.Items(), kFront) << name;
        Open();
        EXPECT_EQ(E().ListBox1.Items(), kFront) << name;
        EXPECT_EQ(E().ListBox2.Items(), kBack) << name;
        EXPECT_FALSE(E().Edit1.Visible()) << name << ": no line is being edited";
        E().Q1.UserClick();
    }
}

// The first round abandons and the second stores. In both, the pick-up's on-screen edits (REdit1,
// the typed ComboBox2 text, the N6061 mark) are saved to the property before the editor opens.
// They are on screen again after it closes. Only a store changes ComboBox2's list, and its typed
// text stays either way.
TEST_F(Editor, PickUpEditedOnScreenKeepsItsValuesAcrossTheEditor) {
    for (const bool save : {false, true}) {
        F().REdit1.UserSetText(save ? "8880" : "9990");
        F().ComboBox2.UserSetText("手入力の仕上");
        F().N6061.UserClick();
        Open();
        EXPECT_EQ(vcl::IniFile(file).ReadString("擁壁A", "延長さ", ""), save ? "8880" : "9990")
            << "saved before the editor opens";
        if (save) {
            Store(E().ListBox1, 0, "打放補修Ａ");
            E().S1.UserClick();
        } else {
            E().Q1.UserClick();
        }
        EXPECT_EQ(F().REdit1.Text(), save ? "8880" : "9990");
        EXPECT_EQ(F().ComboBox2.Text(), "手入力の仕上");
        EXPECT_TRUE(F().N6061.Checked());
        EXPECT_EQ(F().ComboBox3.Text(), "モルタル刷毛引");
        EXPECT_EQ(F().ComboBox1.Text(), "擁壁A");
        EXPECT_EQ(F().ComboBox2.Item(0), save ? "打放補修Ａ" : "打放補修");
        EXPECT_EQ(F().ComboBox2.Items().size(), 10u);
    }
}

// In the first case the data file is gone; in the second a folder of the same name stands in its
// place. Either way the editor shows DataFileMissingMessage for the home folder and closes at
// once, without creating a file. The second case's remove finds nothing to remove, since the first
// case already deleted the file.
TEST_F(Editor, MissingOrUnreadableDataFileClosesTheEditorAtOnce) {
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"missing", [&] { std::filesystem::remove(data_file); }},
        {"a folder",
         [&] {
             std::filesystem::remove(data_file);
             std::filesystem::create_directory(data_file);
         }},
    };
    for (const auto& [name, spoil] : cases) {
        spoil();
        s.services.ClearEvents();
        Open();
        EXPECT_EQ(s.services.Messages(),
                  std::vector<std::string>{DataFileMissingMessage(home.Path())})
            << name;
        ExpectClosed();
        EXPECT_FALSE(std::filesystem::is_regular_file(data_file)) << name << ": nothing is written";
        EXPECT_EQ(F().ComboBox1.Text(), "擁壁A");
    }
}

// The 64-byte FileSizeLimit is scoped to the save only. The failed write leaves the file unchanged
// and no other entry in the home folder. The editor stays open with its stored line, and the main
// window's list is not updated.
TEST_F(Editor, DataFileThatCannotBeWrittenKeepsTheEditorOpenWithItsEdits) {
    const std::string before = mt::ReadBytes(data_file);
    Open();
    Store(E().ListBox1, 0, "新しい名前");
    s.services.ClearEvents();
    {
        mt::FileSizeLimit limit(64);
        E().S1.UserClick();
    }
    ASSERT_NO_FATAL_FAILURE(mt::ExpectTooLargeMessage(s.services.Messages(), data_file));
    EXPECT_EQ(mt::ReadBytes(data_file), before);
    EXPECT_EQ(home.Entries(), (std::vector<std::string>{"Qrtt.dat", "物件.Fa1"}));
    EXPECT_TRUE(E().Visible());
    EXPECT_FALSE(F().Visible());
    EXPECT_EQ(E().ListBox1.Item(0), "新しい名前");
    EXPECT_EQ(F().ComboBox2.Item(0), "打放補修");
    // Abandoning afterwards closes normally and still writes nothing.
    E().Q1.UserClick();
    ExpectClosed();
    EXPECT_EQ(mt::ReadBytes(data_file), before);
}

// The pick-up save that precedes opening fails under the limit. Its single message names the
// property file, and the editor never opens.
TEST_F(Editor, PickUpThatCannotBeSavedKeepsTheMainWindowAndDoesNotOpen) {
    F().REdit1.UserSetText("7770");
    {
        mt::FileSizeLimit limit(64);
        Open();
    }
    ASSERT_EQ(s.services.Messages().size(), 1u);
    EXPECT_NE(s.services.Messages()[0].find(file), std::string::npos);
    EXPECT_FALSE(E().Visible());
    EXPECT_TRUE(F().Visible());
    EXPECT_EQ(F().REdit1.Text(), "7770") << "what is on screen stays";
}

// Selecting index -1 stands for a click beside the lines. It must open no edit box and ask
// nothing.
TEST_F(Editor, AClickBesideTheLinesEditsNothing) {
    Open();
    E().ListBox1.UserSelect(-1);
    EXPECT_FALSE(E().Edit1.Visible());
    EXPECT_TRUE(s.services.Events().empty());
}

}  // namespace
