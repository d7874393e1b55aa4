#include "calc/checked_math.h"

#include "calc/calc_messages.h"
#include "main/UT_CLDir.h"

namespace calc {

void StopOnOverflow() { throw CalcStop{kOverflowStop}; }

std::int64_t Round(long double x) {
    // RoundOff adds or subtracts 0.5 and truncates; both stay in range when |x| < 2^63 - 1.
    constexpr long double kLimit = 9223372036854775807.0L;  // 2^63 - 1, exact in extended precision
    if (!(x > -kLimit && x < kLimit)) StopOnOverflow();
    return RoundOff(x);
}

std::int64_t RoundedQuotient(std::int64_t numerator, long double divisor) {
    return Round(static_cast<long double>(numerator) / divisor);
}

}  // namespace calc
