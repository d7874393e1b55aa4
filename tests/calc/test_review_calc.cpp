// How often the base foundation shows MmRound's message for a bad dimension text: once at every
// reading of the field.

#include "calc/CalcSBs.h"
#include "calc_fixture.h"

namespace {

using calc_test::FillPickup;
using calc_test::Pickup;
using calc_test::Repeat;

// A base of 3 x 2 m in plan, 0.3 m above and 0.7 m below ground; 余幅のみ (so the extra width does
// not read the depth), bars by the rate 70.
Pickup PlainBase() {
    Pickup p;
    p.texts = {{"ComboBox1", "基礎A"}, {"REdit1", "3000"}, {"REdit2", "300"},
               {"REdit4", "700"},      {"REdit5", "50"},   {"REdit6", "100"},
               {"REdit7", "2000"},     {"REdit18", "70"},  {"ComboBox2", "打放補修"}};
    p.marks = {"B1", "Y1", "N1001", "N8", "N22", "K3"};
    return p;
}

struct BadFieldCase {
    const char* name;
    const char* field;
    std::size_t messages;
};

class BaseBadField : public calc_test::CalcFixture,
                     public ::testing::WithParamInterface<BadFieldCase> {};

TEST_P(BaseBadField, ShowsTheMessageAtEveryReading) {
    const BadFieldCase& c = GetParam();
    Pickup p = PlainBase();
    p.texts[c.field] = "1 0";
    FillPickup(form, p);
    CalcSBs(form, form2, services);
    EXPECT_EQ(services.Messages(), Repeat(kMmRoundMessage, c.messages));
    EXPECT_GT(Sheet().size(), 20u);
}

INSTANTIATE_TEST_SUITE_P(
    Table, BaseBadField,
    ::testing::Values(
        // The height above ground: its own reading, the block height, the excavation depth.
        BadFieldCase{"HeightAboveGround", "REdit2", 3},
        // The depth below ground: likewise.
        BadFieldCase{"DepthBelowGround", "REdit4", 3},
        // The levelling concrete: its own reading and the excavation depth.
        BadFieldCase{"Levelling", "REdit5", 2},
        // The width: its own reading only.
        BadFieldCase{"Width", "REdit7", 1}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
