// The condition groups, their setters, the defaults of "Qrtt.dat" and the option toggles.
#include <gtest/gtest.h>

#include "main_test_support.h"

namespace {

using Setter = void (TForm1::*)(int);

// One condition group as the tests see it: its setter, the menu item whose caption shows the
// choice, the items in code order (code k marks items[k-1]) and the caption each code puts on that
// menu item, in the same order as the items.
struct GroupCase {
    const char* name;
    Setter setter;
    vcl::MenuItem TForm1Design::*parent;
    std::vector<vcl::MenuItem TForm1Design::*> items;
    std::vector<const char*> status;
};

// Built once as a function-local static. The member pointers name members of TForm1Design and are
// applied to a TForm1, which compiles only because TForm1 derives from TForm1Design.
const std::vector<GroupCase>& Groups() {
    using D = TForm1Design;
    // Each caption list has as many entries as its item list; the test indexes one by the other.
    static const std::vector<GroupCase> groups = {
        {"Ne",
         &TForm1::SelectrNe,
         &D::N1,
         {&D::S1, &D::Y1, &D::N6061, &D::N4541},
         {"根入要領：積算基準(&B)", "根入要領：余幅のみ(&B)", "根入要領：60度勾配(&B)",
          "根入要領：45度勾配(&B)"}},
        {"Ad",
         &TForm1::SelectrAd,
         &D::N2,
         {&D::N1001, &D::N5051, &D::N001},
         {"出幅：100(&A)", "出幅：50(&A)", "出幅：0(&A)"}},
        {"Nn",
         &TForm1::SelectrNn,
         &D::N3,
         {&D::N4, &D::N5},
         {"根入れ差：有(&N)", "根入れ差：無(&N)"}},
        {"Sr",
         &TForm1::SelectrSr,
         &D::K2,
         {&D::N8, &D::H1, &D::U1, &D::R2},
         {"簡易山止:なし", "簡易山止:表面", "簡易山止:裏面", "簡易山止:両面"}},
        {"Sh",
         &TForm1::SelectrSh,
         &D::N21,
         {&D::N22, &D::M1, &D::N110, &D::N23},
         {"仕上下地:打放", "仕上下地:ﾓﾙﾀﾙ", "仕上下地:特殊[打放有]", "仕上下地:特殊[打放無]"}},
        {"Ps",
         &TForm1::SelectrPs,
         &D::S2,
         {&D::K3, &D::M2},
         {"埋戻:根切り土使用", "埋戻:搬入土使用"}},
    };
    return groups;
}

// Codes -1 to 5 cover a negative code, zero, every valid code and codes past the last item of each
// group. For Nn (two items), codes 3, 4 and 5 are past the end.
TEST(ConditionSetters, MarkOneItemForAValidCodeAndNoneOtherwise) {
    mt::TempFolder home;
    mt::Window w(home.Path());
    TForm1& f = w.f;
    for (const GroupCase& g : Groups()) {
        const int n = static_cast<int>(g.items.size());
        for (int code : {-1, 0, 1, 2, 3, 4, 5}) {
            (f.*g.setter)(n);  // a known state: the last item marked
            (f.*g.setter)(code);
            // A code is valid only from 1 to the number of items; anything else must leave every
            // item of the group unchecked.
            const bool valid = code >= 1 && code <= n;
            for (int i = 0; i < n; ++i)
                EXPECT_EQ((f.*g.items[static_cast<std::size_t>(i)]).Checked(),
                          valid && i == code - 1)
                    << g.name << " code " << code << " item " << i + 1;
            // A valid code shows its own caption; an invalid code leaves the caption of the last
            // item, set by the call before it.
            EXPECT_EQ((f.*g.parent).Caption(),
                      g.status[static_cast<std::size_t>(valid ? code - 1 : n - 1)])
                << g.name << " code " << code << ": an invalid code keeps the caption";
        }
    }
}

// Each handler is clicked twice: the second click must not uncheck the item, so the items act as a
// choice of one and not as toggles.
TEST(ConditionSetters, MenuHandlersSetTheirCodeAndChoosingAgainKeepsTheMark) {
    mt::TempFolder home;
    mt::Window w(home.Path());
    TForm1& f = w.f;
    const std::pair<vcl::MenuItem*, std::pair<TForm1::Condition, int>> handlers[] = {
        {&f.S1, {TForm1::Condition::Ne, 1}},    {&f.Y1, {TForm1::Condition::Ne, 2}},
        {&f.N6061, {TForm1::Condition::Ne, 3}}, {&f.N4541, {TForm1::Condition::Ne, 4}},
        {&f.K3, {TForm1::Condition::Ps, 1}},    {&f.M2, {TForm1::Condition::Ps, 2}},
        {&f.N1001, {TForm1::Condition::Ad, 1}}, {&f.N5051, {TForm1::Condition::Ad, 2}},
        {&f.N001, {TForm1::Condition::Ad, 3}},  {&f.N4, {TForm1::Condition::Nn, 1}},
        {&f.N5, {TForm1::Condition::Nn, 2}},    {&f.N8, {TForm1::Condition::Sr, 1}},
        {&f.H1, {TForm1::Condition::Sr, 2}},    {&f.U1, {TForm1::Condition::Sr, 3}},
        {&f.R2, {TForm1::Condition::Sr, 4}},    {&f.N22, {TForm1::Condition::Sh, 1}},
        {&f.M1, {TForm1::Condition::Sh, 2}},    {&f.N110, {TForm1::Condition::Sh, 3}},
        {&f.N23, {TForm1::Condition::Sh, 4}},
    };
    // The handlers run in the listed order, so each group's earlier items are left marked until a
    // later item of the same group replaces them.
    for (auto [item, expected] : handlers) {
        item->UserClick();
        item->UserClick();
        EXPECT_TRUE(item->Checked()) << item->Name();
        EXPECT_EQ(f.MarkedCode(expected.first), expected.second) << item->Name();
    }
}

// The codes MarkedCode must report for each group once the window has been created on that data
// file; 0 means no item of the group is marked.
struct DefaultsCase {
    const char* data;  // the section Default of "Qrtt.dat", UTF-8
    int ne, ad, nn, sr, sh, ps;
};

class ResetDefaults : public ::testing::TestWithParam<DefaultsCase> {};

// Creating the window is what applies the data file. No setter is called here.
TEST_P(ResetDefaults, TakeTheCodesOfTheDataFile) {
    mt::TempFolder home;
    mt::WriteBytes(home.File("Qrtt.dat"), mt::Cp932(GetParam().data));
    const std::string before = mt::ReadBytes(home.File("Qrtt.dat"));
    mt::Window w(home.Path());
    TForm1& f = w.f;
    using C = TForm1::Condition;
    EXPECT_EQ(f.MarkedCode(C::Ne), GetParam().ne);
    EXPECT_EQ(f.MarkedCode(C::Ad), GetParam().ad);
    EXPECT_EQ(f.MarkedCode(C::Nn), GetParam().nn);
    EXPECT_EQ(f.MarkedCode(C::Sr), GetParam().sr);
    EXPECT_EQ(f.MarkedCode(C::Sh), GetParam().sh);
    EXPECT_EQ(f.MarkedCode(C::Ps), GetParam().ps);
    // With Ne at 0, the start reset marked nothing in the group, so N1 keeps its design caption.
    if (GetParam().ne == 0) {
        EXPECT_EQ(f.N1.Caption(), "根切要項(&B)") << "never set: design caption";
    }
    // Reading the defaults must leave "Qrtt.dat" byte for byte as it was, and must ask and show
    // nothing.
    EXPECT_EQ(mt::ReadBytes(home.File("Qrtt.dat")), before) << "the reset writes nothing";
    EXPECT_TRUE(w.services.Events().empty()) << "and reports nothing";
}

// The cases are as follows. With no Default section, the factory codes 1,1,2,1,1,1 apply. Valid
// codes are taken as written. Codes out of range mark nothing in any group. In the last case, the
// section and key names match whatever their case. "abc" and an empty value give the factory 1 and
// 2, " 2 " gives 2, "0x3" gives 3, "1.5" gives 1, and the missing Ps gives its factory 1.
INSTANTIATE_TEST_SUITE_P(
    Cases, ResetDefaults,
    ::testing::Values(DefaultsCase{"[出力ファイル名]\r\nDL=\r\n", 1, 1, 2, 1, 1, 1},
                      DefaultsCase{"[Default]\r\nNe=4\r\nAd=3\r\nNn=1\r\nSr=4\r\nSh=2\r\nPs=2\r\n",
                                   4, 3, 1, 4, 2, 2},
                      DefaultsCase{"[Default]\r\nNe=5\r\nAd=0\r\nNn=-1\r\nSr=9\r\nSh=5\r\nPs=3\r\n",
                                   0, 0, 0, 0, 0, 0},
                      DefaultsCase{"[default]\r\nne=abc\r\nAD= 2 \r\nNn=\r\nSr=0x3\r\nSh=1.5\r\n",
                                   1, 2, 2, 3, 1, 1}));

// With no data file, the factory items are marked and their captions shown. The empty folder
// proves the start creates no file.
TEST(ResetDefaults, MissingDataFileGivesTheFactoryCodesAndTheirCaptions) {
    mt::TempFolder home;
    mt::Window w(home.Path());
    TForm1& f = w.f;
    for (vcl::MenuItem* m : {&f.S1, &f.N1001, &f.N5, &f.N8, &f.N22, &f.K3})
        EXPECT_TRUE(m->Checked()) << m->Name();
    EXPECT_EQ(f.N1.Caption(), "根入要領：積算基準(&B)");
    EXPECT_EQ(f.N2.Caption(), "出幅：100(&A)");
    EXPECT_EQ(f.N3.Caption(), "根入れ差：無(&N)");
    EXPECT_EQ(f.K2.Caption(), "簡易山止:なし");
    EXPECT_EQ(f.N21.Caption(), "仕上下地:打放");
    EXPECT_EQ(f.S2.Caption(), "埋戻:根切り土使用");
    EXPECT_TRUE(home.Entries().empty());
}

// Y1Click first moves Ne to 2, so a store would change the file. The answer is queued before the
// menu click that asks for it.
TEST(StoreDefaults, CancelChangesNothing) {
    mt::TempFolder home;
    const std::string data = mt::Cp932("[Default]\r\nNe=1\r\n\r\n");
    mt::WriteBytes(home.File("Qrtt.dat"), data);
    mt::Window w(home.Path());
    w.f.Y1Click();
    w.services.AnswerQuestion(false);
    w.f.N32.UserClick();
    ASSERT_EQ(w.services.Events().size(), 1u);
    EXPECT_EQ(w.services.Events()[0].text, "現在の条件をデフォルトとして設定しますか？");
    EXPECT_EQ(w.services.Events()[0].kind, vcl::QuestionKind::Information);
    EXPECT_EQ(mt::ReadBytes(home.File("Qrtt.dat")), data);
}

// The marks set here are Ne 4, Ps 2, Ad 3, Nn 1, none for Sr (SelectrSr(0)) and Sh 4. The new
// Default section goes after the existing one's blank line, with its keys in the order Ne, Ps, Ad,
// Nn, Sh. Sr is left out because no item is marked.
TEST(StoreDefaults, NewSectionGoesAtTheEndInMenuOrderAndAnUnmarkedGroupWritesNothing) {
    mt::TempFolder home;
    mt::WriteBytes(home.File("Qrtt.dat"), mt::Cp932("[出力ファイル名]\r\nDL=\r\n\r\n"));
    mt::Window w(home.Path());
    TForm1& f = w.f;
    f.N4541Click();
    f.M2Click();
    f.N001Click();
    f.N4Click();
    f.SelectrSr(0);
    f.N23Click();
    w.services.AnswerQuestion(true);
    f.N32Click();
    EXPECT_EQ(mt::ReadBytes(home.File("Qrtt.dat")),
              mt::Cp932("[出力ファイル名]\r\nDL=\r\n\r\n[Default]\r\nNe=4\r\nPs=2\r\nAd=3\r\n"
                        "Nn=1\r\nSh=4\r\n\r\n"));

    // An existing section keeps its key order; the unmarked group keeps its value.
    mt::WriteBytes(home.File("Qrtt.dat"),
                   mt::Cp932("[Default]\r\nNe=1\r\nAd=1\r\nNn=2\r\nSr=3\r\nSh=1\r\nPs=1\r\n\r\n"));
    // The same window stores again, into a file that now has a full Default section. Values are
    // replaced in place, and Sr=3 stays because Sr is still unmarked.
    w.services.AnswerQuestion(true);
    f.N32Click();
    EXPECT_EQ(mt::ReadBytes(home.File("Qrtt.dat")),
              mt::Cp932("[Default]\r\nNe=4\r\nAd=3\r\nNn=1\r\nSr=3\r\nSh=4\r\nPs=2\r\n\r\n"));
    // ActList resets the conditions from the data file again, so Ne comes back as the stored 4 and
    // Sr as the kept 3.
    f.ActList();
    EXPECT_EQ(f.MarkedCode(TForm1::Condition::Ne), 4) << "later resets apply the stored defaults";
    EXPECT_EQ(f.MarkedCode(TForm1::Condition::Sr), 3);
}

// Unchecking A1 both hides REdit17 and Label20 and empties REdit17. D2 and Q1 are plain toggles.
// After both are checked, ActList unchecks D2 only.
TEST(OptionToggles, LevelDifferenceShowsAndHidesItsInputAndAlwaysClearsIt) {
    mt::TempFolder home;
    mt::Window w(home.Path());
    TForm1& f = w.f;
    EXPECT_FALSE(f.REdit17.Visible());
    f.A1.UserClick();
    EXPECT_TRUE(f.A1.Checked());
    EXPECT_TRUE(f.REdit17.Visible() && f.Label20.Visible());
    f.REdit17.UserSetText("120");
    f.A1.UserClick();
    EXPECT_FALSE(f.A1.Checked());
    EXPECT_FALSE(f.REdit17.Visible() || f.Label20.Visible());
    EXPECT_EQ(f.REdit17.Text(), "");
    for (vcl::MenuItem* m : {&f.D2, &f.Q1}) {
        m->UserClick();
        EXPECT_TRUE(m->Checked());
        m->UserClick();
        EXPECT_FALSE(m->Checked());
    }
    f.Q1.UserClick();
    f.D2.UserClick();
    f.ActList();
    EXPECT_FALSE(f.D2.Checked()) << "a reset unchecks D2";
    EXPECT_TRUE(f.Q1.Checked()) << "and keeps Q1";
}

}  // namespace
