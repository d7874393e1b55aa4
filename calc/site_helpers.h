// Site helpers of the main window: foundation protrusion, excavation depth and extra width, in
// millimetres, from the condition menus and a few dimensions. They keep no state: every call reads
// the window again (so a bad dimension text shows MmRound's message at every call).
#pragma once

#include <cstdint>

#include "main/main1_form.h"
#include "platform/services.h"

// Side of the structure: 1 the front face, 2 the back face.
inline constexpr int kFront = 1;
inline constexpr int kBack = 2;

// The foundation protrusion chosen in 地業出幅: 100, 50 or 0; 0 when no item is marked.
std::int64_t ProtrusionWidth(const TForm1Design& form);
// The protrusion on one side: 50 with simple earth retaining on any face, else ProtrusionWidth.
std::int64_t SideProtrusion(const TForm1Design& form, int side);
// The GL difference g: MmRound(REdit17) when 根切ﾗｲﾝ差異 is marked, else 0 (no read).
std::int64_t GroundLevelDifference(const TForm1Design& form, vcl::Services& services);
// The excavation depth on one side.
std::int64_t ExcavDepth(const TForm1Design& form, vcl::Services& services, int side);
// The mean extra width of the excavation beyond the foundation on one side, by the excavation rule.
std::int64_t ExtraWidth(const TForm1Design& form, vcl::Services& services, int side);
// x rounded to a multiple of 10, halves away from zero.
std::int64_t RoundTo10(std::int64_t x);
