// Checked 64-bit arithmetic for the quantities. An operation whose result does not fit in 64 bits
// stops the calculation run (CalcStop) instead of wrapping round.
#pragma once

#include <cstdint>

#include "calc/calc_stop.h"

namespace calc {

[[noreturn]] void StopOnOverflow();

inline std::int64_t Add(std::int64_t a, std::int64_t b) {
    std::int64_t r;
    if (__builtin_add_overflow(a, b, &r)) StopOnOverflow();
    return r;
}

inline std::int64_t Sub(std::int64_t a, std::int64_t b) {
    std::int64_t r;
    if (__builtin_sub_overflow(a, b, &r)) StopOnOverflow();
    return r;
}

inline std::int64_t Mul(std::int64_t a, std::int64_t b) {
    std::int64_t r;
    if (__builtin_mul_overflow(a, b, &r)) StopOnOverflow();
    return r;
}

// a × b × c..., left to right.
template <typename... Rest>
std::int64_t Mul(std::int64_t a, std::int64_t b, std::int64_t c, Rest... rest) {
    return Mul(Mul(a, b), c, rest...);
}

// RoundOff (half away from zero) of an extended-precision value, which must fit in 64 bits.
std::int64_t Round(long double x);

// Round(numerator / divisor), the division in extended precision; a zero divisor is the caller's
// to exclude.
std::int64_t RoundedQuotient(std::int64_t numerator, long double divisor);

// Quantities in hundredths of their unit from millimetre products.
inline std::int64_t Volume(std::int64_t mm3) { return RoundedQuotient(mm3, 10000000.0L); }
inline std::int64_t Area(std::int64_t mm2) { return RoundedQuotient(mm2, 10000.0L); }
inline std::int64_t Length(std::int64_t mm) { return RoundedQuotient(mm, 10.0L); }
// A reinforcement weight in 0.01 t from a volume in 0.01 m3 and a rate in kg per m3.
inline std::int64_t Tonnes(std::int64_t volume, std::int64_t rate) {
    return RoundedQuotient(Mul(volume, rate), 1000.0L);
}

}  // namespace calc
