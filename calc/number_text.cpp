/*
 * Turns quantities in hundredths and entries typed in the form into the fixed-width texts the
 * sheet prints.
 */
#include "calc/number_text.h"

#include <cstdio>
#include <string>

#include "calc/checked_math.h"
#include "main/UT_CLDir.h"

std::string NumText(std::int64_t v) {
    // The bounds keep the whole part to four digits, so the text is always seven characters: 42
    // gives "   0.42" and 999999 gives "9999.99".
    if (v < 0 || v >= 1000000) return {};
    char buf[16];
    std::snprintf(buf, sizeof buf, "%4lld.%02lld", static_cast<long long>(v / 100),
                  static_cast<long long>(v % 100));
    return buf;
}

std::string PadText(const std::string& s) {
    std::int32_t n = 0;
    // Examples: "50" becomes "  50", "250" becomes " 250" and "1500" stays as it is. A negative
    // number is under 100, so it takes two blanks.
    if (!ParseWholeNumber(s, n)) return s;
    if (n < 100) return "  " + s;
    if (n < 1000) return " " + s;
    return s;
}

std::string BarText(const TForm1Design& form, int kind) {
    const vcl::RadioGroup* group = nullptr;
    const vcl::Edit* pitch = nullptr;
    const vcl::CheckBox* layers = nullptr;
    switch (kind) {
        case 1:
            group = &form.RG_BL, pitch = &form.REdit12, layers = &form.CheckBox5;
            break;
        case 2:
            group = &form.RG_HL, pitch = &form.REdit14, layers = &form.CheckBox5;
            break;
        case 3:
            group = &form.RG_TL, pitch = &form.REdit13, layers = &form.CheckBox6;
            break;
        case 4:
            group = &form.RG_YL, pitch = &form.REdit15, layers = &form.CheckBox6;
            break;
        default:
            return {};
    }
    std::string text;
    // Without 鉄筋計算 the weight comes from the rate: no size is shown, whatever is still chosen.
    switch (form.CheckBox1.Checked() ? group->ItemIndex() : -1) {
        case 0:
            text = "D10@" + pitch->Text();
            break;
        case 1:
            text = "D10,13@" + pitch->Text();
            break;
        case 2:
            text = "D13@" + pitch->Text();
            break;
        default:
            break;  // no size chosen: neither size nor pitch
    }
    // The layer mark is added even when no size is shown, so kinds 1 to 4 never give the empty
    // text.
    text += layers->Checked() ? "(W)" : "(S)";
    return text;
}

namespace calc {

// Length rounds half away from zero: 1505 mm is 150.5, which rounds to 151 and shows as "   1.51".
std::string MetreText(std::int64_t mm) { return NumText(Length(mm)); }

std::string Dec(std::int64_t v) { return std::to_string(v); }

}  // namespace calc
