/*
 * Checks that AccessCodeSetting takes MIRVAK_ACCESS_CODE only when it is exactly four ASCII
 * capital letters. Unset, empty, lower-case, short, long, digit-bearing or full-width values give
 * QWMZ.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "main/main1.h"

namespace {

TEST(AccessCodeSetting, FourUpperCaseLettersOrTheDefault) {
    const struct {
        const char* value;  // null: not set
        const char* code;
    } cases[] = {
        {nullptr, "QWMZ"}, {"", "QWMZ"},      {"ABCD", "ABCD"}, {"abcd", "QWMZ"},
        {"ABC", "QWMZ"},   {"ABCDE", "QWMZ"}, {"AB1D", "QWMZ"}, {"ＡＢＣＤ", "QWMZ"},
    };
    for (const auto& c : cases) {
        if (c.value)
            setenv("MIRVAK_ACCESS_CODE", c.value, 1);
        else
            unsetenv("MIRVAK_ACCESS_CODE");
        EXPECT_EQ(AccessCodeSetting(), c.code) << (c.value ? c.value : "(unset)");
    }
    // The variable is removed so later tests see it unset.
    unsetenv("MIRVAK_ACCESS_CODE");
}

}  // namespace
