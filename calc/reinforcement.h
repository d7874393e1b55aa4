// The reinforcement step of a calculation: the bar weights from the bar object when 鉄筋計算 is
// checked, else from the rate 歩掛; and the bar lines of the sheet.
#pragma once

#include <cstdint>
#include <string>

#include "calc/SRWtCALC.h"
#include "calc/sheet_writer.h"
#include "main/main1_form.h"
#include "platform/services.h"

namespace calc {

struct Reinforcement {
    bool by_bars = false;
    // From the bar object: kg per m3 of concrete (wall, ditch) or kg for the place (base).
    std::int64_t weight_d10 = 0;
    std::int64_t weight_d13 = 0;
    // In 0.01 t. After a merge the D10 figure holds both sizes and the D13 figure is 0.
    std::int64_t d10 = 0;
    std::int64_t d13 = 0;
    bool per_place = false;
    std::string rate_text;  // 歩掛 as typed (by rate)
};

// A bar object for the 1 m strip of the wall and the ditch: the four pitches read through
// MmRound (main, distribution, vertical, horizontal), the sizes and layers from the window.
TSR_CL_L StripBarObject(const TForm1Design& form, vcl::Services& services, std::int64_t width,
                        std::int64_t base_thick, std::int64_t wall_thick, std::int64_t wall_height);

// Runs the bar object in `mode` and turns its weights into 0.01 t for `concrete` (0.01 m3) of the
// wall or ditch, or for the place of the base (mode 2). A D13 figure of 0 is merged into D10 with
// its notice.
Reinforcement ReinforceByBars(TSR_CL_L& bars, int mode, std::int64_t concrete,
                              vcl::Services& services);
// The rate 歩掛 (kg per m3): empty means 70 with its notice; a text that is no whole number stops
// the run.
Reinforcement ReinforceByRate(const TForm1Design& form, std::int64_t concrete,
                              vcl::Services& services);

// The bar lines of the quantity zone.
void WriteBarLines(SheetLines& sheet, const Reinforcement& rebar, std::int64_t concrete);

}  // namespace calc
