#include "print/PrnSys_layout.h"

#include <algorithm>
#include <cstdint>

namespace prnsys {

namespace {

constexpr int kHeaderX = 10000;
constexpr int kLinePitch = 500;
constexpr int kHeaderTop = 2100;
constexpr int kQuantityX = 2750;
constexpr int kQuantityBase = 100;  // line i at 100 + 500 i

// The eight drawing labels, lines 12 to 19, for the L-type wall.
constexpr PagePoint kLabelPlaces[8] = {
    {1300, 2850}, {7400, 2000}, {1300, 4850}, {1300, 6500},
    {1300, 5900}, {5300, 8050}, {7400, 5350}, {4150, 1620},
};

}  // namespace

PagePoint LinePlace(int index, int kind) {
    if (index < kFirstLabelLine) return {kHeaderX, kHeaderTop + kLinePitch * index};
    if (index < kFirstQuantityLine) {
        PagePoint p = kLabelPlaces[index - kFirstLabelLine];
        if (index == 14 && kind == 3) p.y = 3850;
        if (index == 17 && kind == 2) p.x -= 800;
        return p;
    }
    // A hand-edited sheet may be very long: lines past the int range stay at its end (far below
    // the paper) instead of overflowing.
    const std::int64_t y = kQuantityBase + std::int64_t{kLinePitch} * index;
    return {kQuantityX, static_cast<int>(std::min<std::int64_t>(y, INT32_MAX))};
}

std::string PictureFileName(int kind) {
    switch (kind) {
        case 1:
            return "擁壁１.BMP";
        case 2:
            return "設備基礎.BMP";
        case 3:
            return "Ｕ字側溝.BMP";
        default:
            return {};
    }
}

std::int64_t PageToDevice(int v, const DeviceAxis& axis) {
    const int scale = axis.scale > 0 ? axis.scale : 100;
    const std::int64_t wide = static_cast<std::int64_t>(v) * axis.dpi * 100;
    return wide / scale / 2540 - axis.offset;
}

}  // namespace prnsys
