#include "calc/SRWtCALC.h"

#include <limits>

#include "calc/calc_messages.h"
#include "calc/checked_math.h"

using calc::Add;
using calc::Mul;

namespace {

constexpr std::int64_t kD10 = 1;
constexpr int kBaseMode = 2;
constexpr int kDitchMode = 3;

// span div pitch, truncated toward zero. A zero pitch never reaches here through Calc (it is
// refused first); a direct call counts no bar positions.
std::int64_t Quotient(std::int64_t span, std::int64_t pitch) {
    if (pitch == -1 && span == std::numeric_limits<std::int64_t>::min()) calc::StopOnOverflow();
    return span / pitch;
}

// The bar positions of a row: (span div pitch) + 1.
std::int64_t Positions(std::int64_t pitch, std::int64_t span) {
    if (pitch == 0) return 0;
    return Add(Quotient(span, pitch), 1);
}

// span / pitch as an exact fraction, rounded up to a whole number.
std::int64_t CeilQuotient(std::int64_t span, std::int64_t pitch) {
    if (pitch == 0) return 0;
    std::int64_t q = Quotient(span, pitch);
    if (span % pitch != 0 && (span < 0) == (pitch < 0)) q = Add(q, 1);
    return q;
}

// Main and vertical bars: a row of n positions of one size or alternating.
std::int64_t RowCount(std::int32_t size, std::int64_t which, std::int64_t pitch,
                      std::int64_t span) {
    const bool d10 = which == kD10;
    switch (size) {
        case 0:
            return d10 ? Positions(pitch, span) : 0;
        case 1:
            return d10 ? BarCount(false, pitch, span) : MajorBarCount(pitch, span);
        case 2:
            return d10 ? 0 : Positions(pitch, span);
        default:
            return 0;
    }
}

}  // namespace

std::int64_t MajorBarCount(std::int64_t Pitch, std::int64_t Span) {
    const std::int64_t n = Positions(Pitch, Span);
    if (n % 2 == 0) return Add(n, 1) - n / 2;
    return n - n / 2;
}

std::int64_t BarCount(bool All, std::int64_t Pitch, std::int64_t Span) {
    const std::int64_t n = Positions(Pitch, Span);
    if (All) return n;
    if (n % 2 == 0) return n - n / 2;
    return n / 2;
}

std::int64_t TSR_CL_L::MainBarCount(std::int64_t Which) const {
    return RowCount(MainSize, Which, MainPitch, Length);
}

// The stem's vertical bars stand along the structure: like the main bars they are spaced over
// the strip, not across the base (the base foundation counts none).
std::int64_t TSR_CL_L::VertBarCount(std::int64_t Which) const {
    return RowCount(VertSize, Which, VertPitch, Length);
}

std::int64_t TSR_CL_L::DistBarCount(std::int64_t Which) const {
    const bool d10 = Which == kD10;
    const std::int64_t q = CeilQuotient(Width, DistPitch);
    // The bars of one layer: the layers are counted once, by the caller's layer factor, so the
    // double-layer flags are not looked at here. A D13 row has the q + 1 bars of the other sizes.
    switch (DistSize) {
        case 0:
            return d10 ? calc::Sub(q, 1) : 2;
        case 1: {
            const std::int64_t half = Add(q, 1) / 2;
            return d10 ? half : Add(half, 1);
        }
        case 2:
            return d10 ? 0 : Add(q, 1);
        default:
            return 0;
    }
}

std::int64_t TSR_CL_L::HorizBarCount(std::int64_t Which) const {
    const bool d10 = Which == kD10;
    const std::int64_t q = CeilQuotient(Add(WallHeight, BaseThick), HorizPitch);
    switch (HorizSize) {
        case 0:
            return d10 ? q : 1;
        case 1:
            return d10 ? q / 2 : Add(q / 2, 1);
        case 2:
            return d10 ? 0 : Add(q, 1);
        default:
            return 0;
    }
}

std::int64_t TSR_CL_L::TotalLength(int Mode, std::int64_t Which) const {
    const bool base_mode = Mode == kBaseMode;
    std::int64_t cM = MainBarCount(Which);
    const std::int64_t cD = DistBarCount(Which);
    const std::int64_t cV = base_mode ? 0 : VertBarCount(Which);
    const std::int64_t cH = base_mode ? 0 : HorizBarCount(Which);
    // The base has its two edge main bars in D13 when its main bars are D10.
    if (base_mode && MainSize == 0 && Which != kD10) cM = Add(cM, 2);

    const std::int64_t mB = BaseDouble ? 2 : 1;
    const std::int64_t xB = BaseDouble ? Mul(2, BaseThick) : 0;
    const std::int64_t mW = WallDouble ? 2 : 1;
    const std::int64_t anchorage = Which == kD10 ? 350 : 460;

    const std::int64_t main = Mul(cM, mB, Add(Width, xB));
    if (base_mode) return Add(main, Mul(cD, mB, Add(Length, xB)));
    const std::int64_t walls = Mode == kDitchMode ? 2 : 1;
    const std::int64_t dist = Mul(cD, mB, Length);
    const std::int64_t vert = Mul(walls, cV, mW, Add(Add(WallHeight, BaseThick), anchorage));
    const std::int64_t horiz = Mul(walls, cH, mW, Length);
    return Add(Add(Add(main, dist), vert), horiz);
}

long double TSR_CL_L::SectionArea(int Mode) const {
    const std::int64_t walls = Mode == kDitchMode ? 2 : 1;
    const long double base = static_cast<long double>(Mul(Width, BaseThick)) / 10000;
    const long double stem = static_cast<long double>(Mul(walls, WallHeight, WallThick)) / 10000;
    return base + stem;
}

void TSR_CL_L::Calc(int Mode, vcl::Services& services) {
    const bool base_mode = Mode == kBaseMode;
    const bool pitch_missing =
        MainPitch == 0 || DistPitch == 0 || (!base_mode && (VertPitch == 0 || HorizPitch == 0));
    const bool size_missing =
        MainSize == -1 || DistSize == -1 || (!base_mode && (VertSize == -1 || HorizSize == -1));
    if (pitch_missing || size_missing) {
        services.ShowMessage(calc::kBarRefusal);
        WeightD10 = 0;
        WeightD13 = 0;
        return;
    }
    const std::int64_t g10 = BarGrams(TotalLength(Mode, 1), false);
    const std::int64_t g13 = BarGrams(TotalLength(Mode, 2), true);
    if (base_mode) {
        WeightD10 = calc::RoundedQuotient(g10, 1000);
        WeightD13 = calc::RoundedQuotient(g13, 1000);
        return;
    }
    const long double area = SectionArea(Mode);
    if (area == 0) throw calc::CalcStop{calc::kZeroSectionStop};
    const std::int64_t w10 = KgPerCubicMetre(g10, area);
    const std::int64_t w13 = KgPerCubicMetre(g13, area);
    WeightD10 = w10;
    WeightD13 = w13;
}

std::int64_t BarGrams(std::int64_t length_mm, bool d13) {
    return calc::RoundedQuotient(Mul(length_mm, d13 ? 995 : 560, 104), 100000);
}

std::int64_t KgPerCubicMetre(std::int64_t grams, long double area) {
    return calc::Round(static_cast<long double>(grams) / area / 10);
}
