// Whole decimal numbers of the run-time library and its report of a text that is none.
#include <gtest/gtest.h>

#include <optional>

#include "platform/convert.h"

namespace {

TEST(StrToIntOpt, ReadsWholeDecimalNumbersOnly) {
    const struct {
        const char* text;
        std::optional<int> value;
    } cases[] = {{"0", 0},
                 {"7", 7},
                 {"-12", -12},
                 {"+3", 3},
                 {"", std::nullopt},
                 {"+", std::nullopt},
                 {"-", std::nullopt},
                 {"+-1", std::nullopt},
                 {"A", std::nullopt},
                 {"1 ", std::nullopt},
                 {"99999999999", std::nullopt}};
    for (const auto& c : cases) EXPECT_EQ(vcl::StrToIntOpt(c.text), c.value) << c.text;
    EXPECT_EQ(vcl::InvalidIntegerMessage("A"), "'A' は有効な整数ではありません");
}

}  // namespace
