#include "calc/site_helpers.h"

#include <algorithm>
#include <cmath>

#include "calc/checked_math.h"
#include "main/UT_CLDir.h"

std::int64_t ProtrusionWidth(const TForm1Design& form) {
    if (form.N1001.Checked()) return 100;
    if (form.N5051.Checked()) return 50;
    return 0;  // 出幅=0, or no item marked
}

std::int64_t SideProtrusion(const TForm1Design& form, int /*side*/) {
    // Simple earth retaining on any face leaves 50 mm of extra width: the stone bed keeps to it.
    const bool retained = form.H1.Checked() || form.U1.Checked() || form.R2.Checked();
    return retained ? 50 : ProtrusionWidth(form);
}

std::int64_t GroundLevelDifference(const TForm1Design& form, vcl::Services& services) {
    return form.A1.Checked() ? MmRound(form.REdit17.Text(), services) : 0;
}

std::int64_t ExcavDepth(const TForm1Design& form, vcl::Services& services, int side) {
    const std::int64_t hF = form.U2.Checked() ? 0 : MmRound(form.REdit2.Text(), services);
    const std::int64_t hB =
        form.B1.Checked() || form.U2.Checked() ? 0 : MmRound(form.REdit3.Text(), services);
    const std::int64_t E = MmRound(form.REdit4.Text(), services);
    const std::int64_t tL = MmRound(form.REdit5.Text(), services);
    const std::int64_t tS = MmRound(form.REdit6.Text(), services);
    const std::int64_t g = GroundLevelDifference(form, services);
    // With the embedment difference the back ground lies hF - hB above the front ground: the back
    // side is that much deeper (shallower when the back ground is the lower one).
    const std::int64_t diff = form.N4.Checked() && side == kBack ? hB - hF : 0;
    return E + tL + tS - diff - g;
}

namespace {

bool RetainedSide(const TForm1Design& form, int side) {
    if (form.R2.Checked()) return true;
    return side == kFront ? form.H1.Checked() : form.U1.Checked();
}

// Half the horizontal run of the 積算基準 slope plus the 500 mm extra width, by depth band.
std::int64_t StandardRuleWidth(std::int64_t d) {
    if (d >= 0 && d <= 1500) return 500;
    if (d > 1500 && d <= 5000) return calc::Round(static_cast<long double>(d) * 0.3L / 2) + 500;
    return calc::Round(static_cast<long double>(d) * 0.6L / 2) + 500;
}

}  // namespace

std::int64_t ExtraWidth(const TForm1Design& form, vcl::Services& services, int side) {
    // Every rule reads g first (a bad text shows its message here too), but none takes it off
    // again: each works on the depth as ExcavDepth gives it, the depth the sheet prints.
    static_cast<void>(GroundLevelDifference(form, services));
    const bool retained = RetainedSide(form, side);
    if (form.S1.Checked()) {
        if (retained) return std::min<std::int64_t>(50, ProtrusionWidth(form));
        return StandardRuleWidth(ExcavDepth(form, services, side));
    }
    if (form.Y1.Checked()) return retained ? 50 : 500;
    if (form.N6061.Checked()) {
        if (retained) return 50;
        static const long double kSqrt3 = std::sqrt(3.0L);
        return calc::Round(static_cast<long double>(ExcavDepth(form, services, side)) / kSqrt3 /
                           2) +
               500;
    }
    if (form.N4541.Checked()) {
        if (retained) return 50;
        return calc::Round(static_cast<long double>(ExcavDepth(form, services, side)) / 2) + 500;
    }
    return 0;
}

std::int64_t RoundTo10(std::int64_t x) {
    return calc::Mul(calc::Round(static_cast<long double>(x) / 10), 10);
}
