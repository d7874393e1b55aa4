// The pick-up list: change, drop-down, add, delete, the finish boxes and re-activation.
#include <gtest/gtest.h>

#include "main_test_support.h"
#include "platform/filesys.h"

namespace {

// A started session on a property with the pick-ups A (length 1) and B (length 2).
class PickList : public ::testing::Test {
  protected:
    mt::TempFolder home;
    mt::Session s;
    // file is built from home, so it must be declared after home: members are initialized in
    // declaration order.
    std::string file = home.File("p.Fa1");

    // The two sections are written in CP932 with CRLF line ends. The ASSERTs stop the test when
    // preparing the data file or loading fails.
    void SetUp() override {
        mt::WriteBytes(file, mt::Cp932("[A]\r\n延長さ=1\r\n\r\n[B]\r\n延長さ=2\r\n\r\n"));
        ASSERT_NO_FATAL_FAILURE(mt::PrepareDataFile(home, file, false));
        s.Open();
        ASSERT_EQ(F().ComboBox1.Items(), (std::vector<std::string>{"A", "B"}));
    }
    TForm1& F() { return s.F(); }
    // Length reads the length from disk. It returns "?" when the section or key is missing, so a
    // missing value differs from an empty one.
    std::string Length(const std::string& pick_up) {
        return vcl::IniFile(file).ReadString(pick_up, "延長さ", "?");
    }
};

// A typed name with no list entry saves the shown pick-up once and clears the form. After that, no
// entry is selected until one is picked.
TEST_F(PickList, TypingANameWithoutEntrySavesTheShownPickUpOnceAndLoadsTheTypedOne) {
    F().REdit1.UserSetText("10");
    F().ComboBox1.UserSetText("New");
    EXPECT_EQ(Length("A"), "10");
    EXPECT_EQ(F().REdit1.Text(), "") << "no section: all defaults";
    EXPECT_EQ(F().PrevPickIndex, -1);
    F().REdit1.UserSetText("20");
    F().ComboBox1.UserSetText("Newer");
    EXPECT_EQ(F().REdit1.Text(), "20") << "nothing saved or loaded while no entry is selected";
    EXPECT_EQ(Length("A"), "10");
    // Neither typed name creates a section.
    EXPECT_EQ(vcl::IniFile(file).ReadSections(), (std::vector<std::string>{"A", "B"}));
    F().ComboBox1.UserSelect(1);
    EXPECT_EQ(F().REdit1.Text(), "2");
    EXPECT_EQ(F().PrevPickIndex, 1);
}

// The drop-down clears the sheet and sets PrevPickIndex to the current selection, 0, replacing the
// planted 5.
TEST_F(PickList, DropDownClearsTheSheetAndRemembersTheSelection) {
    F().Form2().ListBox1.Add("line");
    F().PrevPickIndex = 5;
    F().ComboBox1.UserDropDown();
    EXPECT_EQ(F().Form2().ListBox1.Count(), 0);
    EXPECT_EQ(F().PrevPickIndex, 0);
    F().ComboBox1.UserSelect(0);
    EXPECT_EQ(Length("A"), "1") << "the same entry again: nothing saved";
}

// Button4 saves the shown pick-up and clears the sheet before asking for a name. An existing name,
// "B", then adds nothing.
TEST_F(PickList, AddingAnExistingNameChangesNothingAfterSavingTheShownPickUp) {
    F().REdit1.UserSetText("11");
    F().Form2().ListBox1.Add("line");
    s.services.AnswerInput("B");
    F().Button4.UserClick();
    EXPECT_EQ(Length("A"), "11");
    EXPECT_EQ(F().Form2().ListBox1.Count(), 0);
    EXPECT_EQ(F().ComboBox1.Items().size(), 2u);
    EXPECT_EQ(F().ComboBox1.Text(), "A");
    EXPECT_TRUE(s.services.Messages().empty());
    // An empty answer and a cancelled box (nullopt) must each add nothing. The last event must
    // still be the input box with its prompt.
    s.services.AnswerInput("");
    s.services.AnswerInput(std::nullopt);
    F().Button4.UserClick();
    F().Button4.UserClick();
    EXPECT_EQ(F().ComboBox1.Items().size(), 2u);
    const vcl::testing::Event& box = s.services.Events().back();
    EXPECT_EQ(box.type, vcl::testing::Event::Type::InputBox);
    EXPECT_EQ(box.text, "追加する名称を");
}

// With the first pick-up shown, even a yes deletes nothing, yet the question is asked exactly
// once.
TEST_F(PickList, DeletingAsksAndNeverDeletesTheFirstPickUp) {
    s.services.AnswerQuestion(true);
    F().Button3.UserClick();
    EXPECT_EQ(vcl::IniFile(file).ReadSections(), (std::vector<std::string>{"A", "B"}));
    ASSERT_EQ(s.services.Events().size(), 1u);
    EXPECT_EQ(s.services.Events()[0].text, "本当に削除してよろしいですか？");
    EXPECT_EQ(s.services.Events()[0].kind, vcl::QuestionKind::Warning);

    // With B shown, a no keeps B. A yes deletes B and reloads A from disk, with length 1.
    F().ComboBox1.UserSelect(1);
    s.services.AnswerQuestion(false);
    F().Button3.UserClick();
    EXPECT_EQ(F().ComboBox1.Items().size(), 2u);
    s.services.AnswerQuestion(true);
    F().Button3.UserClick();
    EXPECT_EQ(vcl::IniFile(file).ReadSections(), std::vector<std::string>{"A"});
    EXPECT_EQ(F().ComboBox1.Text(), "A");
    EXPECT_EQ(F().REdit1.Text(), "1");
    EXPECT_FALSE(F().Button3.Visible()) << "one pick-up left";
}

// ComboBox4 takes ComboBox2's index only when the two indices differ.
TEST_F(PickList, TheTopFinishFollowsTheFrontFinishPosition) {
    F().ComboBox2.UserSelect(3);
    EXPECT_EQ(F().ComboBox4.ItemIndex(), 3);
    EXPECT_EQ(F().ComboBox4.Text(), F().ComboBox4.Item(3));
    F().ComboBox4.SetText("手入力");
    F().ComboBox2.UserSelect(3);  // the index already equal: ComboBox4 is not touched
    EXPECT_EQ(F().ComboBox4.Text(), "手入力");
    // ComboBox4 is moved to index 5, so selecting 3 again in ComboBox2 copies index 3 back.
    F().ComboBox4.UserSelect(5);
    F().ComboBox2.UserSelect(3);
    EXPECT_EQ(F().ComboBox4.ItemIndex(), 3);
    // Free text in ComboBox2 leaves it with no index, so ComboBox4 is cleared to -1 and an empty
    // text.
    F().ComboBox2.UserSetText("自由入力");
    EXPECT_EQ(F().ComboBox4.ItemIndex(), -1);
    EXPECT_EQ(F().ComboBox4.Text(), "");
}

// REdit1 must read "77" again, so the typed "not saved" is dropped and the shown pick-up is
// reloaded from the file.
TEST_F(PickList, ComingBackFromAnotherFormReloadsTheShownPickUp) {
    F().REdit1.UserSetText("77");
    F().N4541.UserClick();
    F().ListOutPut();
    // The 簡易山止 line on disk is changed from 1 to 0, and the test still expects N4541 checked and
    // Label21 "1" after the return.
    mt::WriteBytes(file, mt::ReplaceAll(mt::ReadBytes(file), mt::Cp932("簡易山止=1"),
                                        mt::Cp932("簡易山止=0")));
    F().REdit1.UserSetText("not saved");
    // The editor is shown before the main form hides, and the main form is shown only after the
    // editor hides.
    vcl::Form editor(s.program->App(), "LI_Menu");
    editor.Show();
    F().Hide();
    editor.Hide();
    F().Show();
    EXPECT_EQ(F().REdit1.Text(), "77");
    EXPECT_TRUE(F().N4541.Checked());
    for (vcl::MenuItem* m : {&F().N8, &F().H1, &F().U1, &F().R2}) EXPECT_FALSE(m->Checked());
    EXPECT_EQ(F().ComboBox2.Items().size(), 10u) << "the lists are not read twice";
    EXPECT_EQ(F().Label21.Caption(), "1");
}

}  // namespace
