// Texts of the quantity sheet: quantities, drawing labels and bar arrangements.
#pragma once

#include <cstdint>
#include <string>

#include "main/main1_form.h"

// A quantity in hundredths as seven characters with two decimals, right-aligned ("   0.42");
// the empty text below 0 and from 1,000,000 on.
std::string NumText(std::int64_t v);
// A dimension text padded on the left for a drawing label: two blanks below 100, one below 1000.
// A text that holds no whole number is given back as typed, so the label still shows it.
std::string PadText(const std::string& s);
// The arrangement of one bar group (1 base main, 2 base distribution, 3 stem vertical, 4 stem
// horizontal): size and pitch as typed (neither when 鉄筋計算 is not checked), then "(W)" for a
// double layer or "(S)".
std::string BarText(const TForm1Design& form, int kind);

namespace calc {

// A length in millimetres shown in metres: NumText of the length in hundredths of a metre.
std::string MetreText(std::int64_t mm);
// A whole number in plain decimal.
std::string Dec(std::int64_t v);

}  // namespace calc
