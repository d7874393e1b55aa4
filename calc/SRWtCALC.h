// TSR_CL_L, the reinforcing-bar object: bar counts of four bar groups and the D10 and D13 weights.
// For the L-type wall and the ditch it works on a 1 m strip and gives kg per m3 of concrete; for
// the base foundation it works on the whole base and gives kg.
#pragma once

#include <cstdint>

#include "platform/services.h"

// The number of D13 bars of an alternating row over `Span` at `Pitch` (D13 at both ends).
std::int64_t MajorBarCount(std::int64_t Pitch, std::int64_t Span);
// All bars of a row (All true), or the D10 bars of an alternating row (All false).
std::int64_t BarCount(bool All, std::int64_t Pitch, std::int64_t Span);

class TSR_CL_L {
  public:
    // Bar-size codes: 0 D10, 1 D10 and D13 alternating, 2 D13, -1 none.
    std::int64_t Width = 0;       // mm across the section; length of a main bar, span of the
                                  // distribution bars
    std::int64_t BaseThick = 0;   // mm, base or bottom slab
    std::int64_t WallThick = 0;   // mm, one stem
    std::int64_t WallHeight = 0;  // mm, stem above the base
    std::int64_t MainPitch = 0;
    std::int64_t DistPitch = 0;
    std::int64_t VertPitch = 0;
    std::int64_t HorizPitch = 0;
    std::int32_t MainSize = 0;
    std::int32_t DistSize = 0;
    std::int32_t VertSize = 0;
    std::int32_t HorizSize = 0;
    bool BaseDouble = false;
    bool WallDouble = false;
    std::int64_t WeightD10 = 0;  // result
    std::int64_t WeightD13 = 0;  // result
    std::int64_t Length = 0;     // mm along the structure; 1000 for a strip; span of the main and
                                 // the vertical bars

    // Bars of one group and one size: Which 1 the D10 bars, any other value the D13 bars.
    std::int64_t MainBarCount(std::int64_t Which) const;
    std::int64_t DistBarCount(std::int64_t Which) const;
    std::int64_t VertBarCount(std::int64_t Which) const;
    std::int64_t HorizBarCount(std::int64_t Which) const;

    // Mode 1 L-type wall, 2 base foundation, 3 U-shaped ditch. Sets both weights, or shows the
    // refusal message and sets both to 0 when a needed pitch is 0 or a needed size is not chosen.
    // A concrete section of zero area (modes 1 and 3) or a 64-bit overflow stops the calculation
    // run (calc::CalcStop).
    void Calc(int Mode, vcl::Services& services);

    // The concrete section in 0.01 m2 of modes 1 and 3, in extended precision.
    long double SectionArea(int Mode) const;
    // Total bar length in mm of one size (Which as for the counts).
    std::int64_t TotalLength(int Mode, std::int64_t Which) const;
};

// Bar weight in grams from a total bar length in mm: unit weight 0.560 kg/m (D10) or 0.995 kg/m
// (D13) plus 4 %.
std::int64_t BarGrams(std::int64_t length_mm, bool d13);
// kg per m3 of concrete from grams on a 1 m strip of `area` hundredths of a m2.
std::int64_t KgPerCubicMetre(std::int64_t grams, long double area);
