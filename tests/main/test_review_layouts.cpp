// The names 拾い追加 accepts, the input box it asks with, and the order of the pictures the kind
// switches load.
#include <gtest/gtest.h>

#include "main_test_support.h"
#include "platform/filesys.h"

namespace {

// A started session on a property with the pick-ups A (length 1) and Ｂ (length 2).
struct TwoPickUps {
    mt::TempFolder home;
    mt::Session s;
    // Members are initialized in declaration order, so home exists before this path is built from
    // it.
    std::string file = home.File("p.Fa1");

    TwoPickUps() {
        mt::WriteBytes(file, mt::Cp932("[A]\r\n延長さ=1\r\n\r\n[Ｂ]\r\n延長さ=2\r\n\r\n"));
        mt::PrepareDataFile(home, file, false);
        s.Open();
    }
    TForm1& F() { return s.F(); }
    // Reads the file afresh each time, so it shows what was saved; "?" marks a missing record or
    // key.
    std::string Length(const std::string& pick_up) {
        return vcl::IniFile(file).ReadString(pick_up, "延長さ", "?");
    }
};

// A typed name equal to an existing one, ignoring letter case (full-width too) or surrounding
// blanks and tabs, adds nothing and says nothing. The shown pick-up A is still saved first, so its
// length becomes 11. An all-blank name stops before that save, so A keeps 1.
TEST(AddPickUp, ANameOfAnExistingPickUpInAnotherLetterCaseOrWithBlanksAddsNothing) {
    struct Case {
        const char* typed;
        const char* length_of_a;  // "11": the shown pick-up was saved first
    };
    const Case cases[] = {
        {"a", "11"}, {"ｂ", "11"}, {" A ", "11"}, {"\tＢ", "11"}, {"   ", "1"},
    };
    for (const Case& c : cases) {
        // A new session per case, so A starts from length 1 each time.
        TwoPickUps t;
        t.F().REdit1.UserSetText("11");
        t.s.services.AnswerInput(c.typed);
        t.F().Button4.UserClick();
        const std::string where = std::string("'") + c.typed + "'";
        EXPECT_EQ(t.F().ComboBox1.Items(), (std::vector<std::string>{"A", "Ｂ"})) << where;
        EXPECT_EQ(t.F().ComboBox1.Text(), "A") << where;
        EXPECT_EQ(t.F().REdit1.Text(), "11") << where << ": the screen is not reset";
        EXPECT_EQ(vcl::IniFile(t.file).ReadSections(), (std::vector<std::string>{"A", "Ｂ"}))
            << where;
        EXPECT_EQ(t.Length("A"), c.length_of_a) << where;
        EXPECT_EQ(t.Length("Ｂ"), "2") << where;
        EXPECT_TRUE(t.s.services.Messages().empty()) << where;
    }
}

// "  C " is stored as C, added last and selected, giving PrevPickIndex 2. Its edit is saved when A
// is chosen and reloaded when C is chosen again, which shows the record sits under the trimmed
// name.
TEST(AddPickUp, BlanksAroundANewNameAreDroppedSoItsRecordIsFoundAgain) {
    TwoPickUps t;
    t.s.services.AnswerInput("  C ");
    t.F().Button4.UserClick();
    EXPECT_EQ(t.F().ComboBox1.Items(), (std::vector<std::string>{"A", "Ｂ", "C"}));
    EXPECT_EQ(t.F().ComboBox1.Text(), "C");
    EXPECT_EQ(t.F().PrevPickIndex, 2);
    t.F().REdit1.UserSetText("33");
    t.F().ComboBox1.UserSelect(0);
    t.F().ComboBox1.UserSelect(2);
    EXPECT_EQ(t.F().REdit1.Text(), "33");
    EXPECT_EQ(vcl::IniFile(t.file).ReadSections(), (std::vector<std::string>{"A", "Ｂ", "C"}));
}

// Scripted services that also keep the whole input box request.
class InputRecording : public vcl::testing::ScriptedServices {
  public:
    std::vector<vcl::InputBoxRequest> requests;
    // Keeps every request in order, then gives the scripted answer unchanged.
    std::optional<std::string> InputBox(const vcl::InputBoxRequest& request) override {
        requests.push_back(request);
        return ScriptedServices::InputBox(request);
    }
};

// The form is built by hand so the recording services can be passed in. Answering with no value is
// a cancelled input box.
TEST(AddPickUp, AsksWithItsCaptionPromptAndAnEmptyDefault) {
    mt::TempFolder home;
    vcl::Application app;
    InputRecording services;
    TForm2 form2{app};
    TForm1 f{app, form2, services, MainSettings{}};
    f.FormCreate();
    f.HomeDir = home.Path();
    f.PropertyFile = home.File("p.Fa1");
    services.AnswerInput(std::nullopt);
    f.Button4.UserClick();
    ASSERT_EQ(services.requests.size(), 1u);
    EXPECT_EQ(services.requests[0].caption, "新規の拾い名称");
    EXPECT_EQ(services.requests[0].prompt, "追加する名称を");
    EXPECT_EQ(services.requests[0].default_text, "");
    EXPECT_TRUE(home.Entries().empty()) << "a cancelled add writes nothing";
}

// Each case optionally enters a kind first, then clicks. Re-clicking the kind already entered
// leaves it. Every case starts from the wall, whose picture is always requested first.
TEST(KindSwitch, LoadsThePicturesOfTheOtherKindsWallSideFirst) {
    mt::TempFolder home;
    const std::string wall = home.File("擁壁１.bmp");
    const std::string base = home.File("設備基礎.bmp");
    const std::string ditch = home.File("Ｕ字側溝.bmp");
    struct Case {
        const char* name;
        void (TForm1::*first)();  // entering a kind (answered OK), or nothing
        void (TForm1::*click)();
        std::vector<std::string> pictures;
    };
    const Case cases[] = {
        {"enter base", nullptr, &TForm1::B1Click, {wall, base}},
        {"enter ditch", nullptr, &TForm1::U2Click, {wall, ditch}},
        {"base to ditch", &TForm1::B1Click, &TForm1::U2Click, {wall, ditch}},
        {"ditch to base", &TForm1::U2Click, &TForm1::B1Click, {wall, base}},
        {"leave base", &TForm1::B1Click, &TForm1::B1Click, {wall}},
        {"leave ditch", &TForm1::U2Click, &TForm1::U2Click, {wall}},
    };
    for (const Case& c : cases) {
        mt::Window w(home.Path());
        w.services.all_pictures_present = true;
        if (c.first) {
            w.services.AnswerQuestion(true);
            (w.f.*c.first)();
        }
        const std::size_t before = w.services.PicturesRequested().size();
        // Only entering or switching is answered, so with AllAnswersUsed below, every switch must
        // consume its queued answer.
        if (c.first != c.click) w.services.AnswerQuestion(true);
        (w.f.*c.click)();
        EXPECT_TRUE(w.services.AllAnswersUsed()) << c.name;
        const std::vector<std::string>& all = w.services.PicturesRequested();
        EXPECT_EQ(
            std::vector<std::string>(all.begin() + static_cast<std::ptrdiff_t>(before), all.end()),
            c.pictures)
            << c.name;
    }
}

}  // namespace
