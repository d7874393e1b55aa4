/*
 * Drives the D1 button of a TForm1 built on scripted services and checks what lands in TForm2's
 * ListBox1 and in the recorded messages. Each test fills the form with FillPickup, calls
 * D1.UserClick, then reads ListBox1 and services.Messages(). The parameterized suite shows which
 * calculation the marks select, and the two fixed tests show when the pickup name in ComboBox1 is
 * refused.
 */
#include <gtest/gtest.h>

#include "main/main1.h"
#include "pickup_fixture.h"
#include "platform/testing/scripted_services.h"

namespace {

using calc_test::FillPickup;
using calc_test::Pickup;

// Dimensions every kind calculates without a refusal; the kind marker tells which one ran.
Pickup AnyKind(const char* name, std::vector<std::string> kind_marks) {
    Pickup p;
    p.texts = {{"ComboBox1", name}, {"REdit1", "10000"}, {"REdit2", "1200"},  {"REdit3", "800"},
               {"REdit4", "600"},   {"REdit5", "50"},    {"REdit6", "100"},   {"REdit7", "1500"},
               {"REdit8", "250"},   {"REdit9", "300"},   {"REdit10", "3000"}, {"REdit18", "70"}};
    p.marks = {"S1", "N1001", "N5", "N8", "M1", "K3", "Q1"};
    // Kind marks go after the shared ones, so a case only has to name B1, U2, both or none.
    p.marks.insert(p.marks.end(), kind_marks.begin(), kind_marks.end());
    return p;
}

class D1Click : public ::testing::Test {
  protected:
    vcl::Application app;
    TForm2 form2{app};
    vcl::testing::ScriptedServices services;
    // form is declared last, so app, form2 and services are constructed before TForm1 takes them
    // and destroyed after it.
    TForm1 form{app, form2, services, MainSettings{}};
};

struct KindCase {
    const char* name;
    std::vector<std::string> marks;
    const char* marker_end;
};

class Dispatch : public D1Click, public ::testing::WithParamInterface<KindCase> {};

TEST_P(Dispatch, BaseFirstThenDitchElseWall) {
    FillPickup(form, AnyKind("拾い1", GetParam().marks));
    form.D1.UserClick();
    ASSERT_GT(form2.ListBox1.Count(), 20);
    // The first line ends with the kind digit: 1 with no kind mark, 2 with B1, 3 with U2, and 2
    // again when B1 and U2 are both set.
    EXPECT_EQ(form2.ListBox1.Item(0), std::string("【物件名：現場A】") + GetParam().marker_end);
    EXPECT_TRUE(services.Messages().empty());
}

INSTANTIATE_TEST_SUITE_P(Table, Dispatch,
                         ::testing::Values(KindCase{"Wall", {}, "1"}, KindCase{"Base", {"B1"}, "2"},
                                           KindCase{"Ditch", {"U2"}, "3"},
                                           KindCase{"BaseWhateverDitchSays", {"B1", "U2"}, "2"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(D1Click, EmptyPickupNameIsRefused) {
    FillPickup(form, AnyKind("", {}));
    // Seeded so the test can see that a refused click leaves the earlier output in place.
    form2.ListBox1.SetItems({"previous"});
    form.D1.UserClick();
    EXPECT_EQ(services.Messages(), std::vector<std::string>{"演算の実行は無理です"});
    EXPECT_EQ(form2.ListBox1.Items(), std::vector<std::string>{"previous"});
}

TEST_F(D1Click, OneBlankIsAName) {
    // A single blank counts as a name: there is no message, and item 1 shows it as 《 》.
    FillPickup(form, AnyKind(" ", {}));
    form.D1.UserClick();
    EXPECT_TRUE(services.Messages().empty());
    EXPECT_EQ(form2.ListBox1.Item(1), "《 》");
}

}  // namespace
