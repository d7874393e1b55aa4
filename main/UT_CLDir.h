// Millimetre input and path helpers.
#pragma once

#include <cstdint>
#include <string>

#include "platform/services.h"

static_assert(sizeof(long double) > sizeof(double) && __LDBL_MANT_DIG__ == 64,
              "quantities are formed in x87 extended precision (64-bit significand)");

// The message MmRound shows for a text that is no whole number.
extern const char* const kMmRoundMessage;

// Reads a millimetre text as a 32-bit integer and rounds it to a multiple of 10 mm (a remainder of
// 5 or more rounds up; a negative value is cut toward zero). A text that is no whole number shows
// the message and gives 0.
std::int64_t MmRound(const std::string& text, vcl::Services& services);

// Reads a text as a 32-bit whole number: ASCII blanks before it, one optional sign, decimal
// digits, or hexadecimal after "$", "x", "X", "0x" or "0X". False for anything else.
bool ParseWholeNumber(const std::string& text, std::int32_t& value);

// Rounds half away from zero to a 64-bit integer, in extended precision.
std::int64_t RoundOff(long double x);

// The file name after the last separator without its last four characters (the extension).
std::string FileTitle(const std::string& path);
// The folder before the last separator, without the separator; empty when there is none.
std::string FileDir(const std::string& path);
