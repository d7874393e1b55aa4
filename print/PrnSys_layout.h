// The page layout of a printed quantity sheet: where every line of the sheet stands on the paper,
// in hundredths of a millimetre from the paper's top-left corner, and the turn into device pixels.
#pragma once

#include <cstdint>
#include <string>

namespace prnsys {

struct PagePoint {
    int x = 0;
    int y = 0;
};

struct PageRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

// The frame of the structure picture: 52 mm wide, 60 mm high.
inline constexpr PageRect kPictureFrame{2200, 2000, 7400, 8000};
inline constexpr PagePoint kTotalHeadingPlace{2750, 9600};
inline constexpr const char* kTotalHeading = "　　　　（全数量）";

// The first line of the drawing labels and of the quantity lines.
inline constexpr int kFirstLabelLine = 12;
inline constexpr int kFirstQuantityLine = 20;

// Where line `index` of the sheet stands for the structure kind (1, 2 or 3).
PagePoint LinePlace(int index, int kind);

// The picture file of the kind, as named in the picture folder; empty for an unknown kind.
std::string PictureFileName(int kind);

// One axis of the printer: resolution in dots per inch, print scale in percent, the physical
// offset of the printable area in device pixels.
struct DeviceAxis {
    int dpi = 0;
    int scale = 100;
    int offset = 0;
};

// A page position turned into a device pixel: v * dpi * 100, divided by the scale, divided by
// 2540 (each division cutting toward zero), less the offset. Formed in 64 bits, so no position of
// the page overflows at any resolution.
std::int64_t PageToDevice(int v, const DeviceAxis& axis);

}  // namespace prnsys
