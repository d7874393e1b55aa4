// Page positions turned into printer pixels, and where each line of a sheet stands.
#include <gtest/gtest.h>

#include "print/PrnSys_layout.h"

namespace {

using prnsys::DeviceAxis;
using prnsys::PageToDevice;

struct Case {
    int v;
    DeviceAxis axis;
    std::int64_t pixel;
};

TEST(PageToDevice, GivesThePixelsOfTheLayout) {
    const Case cases[] = {
        {2200, {600, 100, 0}, 519},   // the frame's left edge at 600 dpi
        {2000, {600, 100, 0}, 472},   // its top
        {7400, {600, 100, 0}, 1748},  // its right
        {8000, {600, 100, 0}, 1889},  // its bottom
        {2200, {600, 100, 25}, 494},  // less the physical offset
        {2200, {600, 50, 0}, 1039},   // scale 50: twice as large, cut toward zero
        {2200, {300, 100, 0}, 259},     {2000, {300, 100, 0}, 236},   {7400, {300, 100, 0}, 874},
        {8000, {300, 100, 0}, 944},     {10000, {300, 100, 0}, 1181},  // header line 0
        {10100, {300, 100, 0}, 1192},                                  // quantity line 20
        {24600, {1200, 100, 0}, 11622},  // line 49: 24600 * 1200 * 100 overflows 32 bits
        {10000, {2400, 100, 0}, 9448},   // the header's x at 2400 dpi
        {100, {600, 100, 50}, -27},      // a place left of the printable area is negative
        {2200, {600, 0, 0}, 519},        // a scale of 0 or less counts as 100
        {2200, {600, -5, 0}, 519},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PageToDevice(c.v, c.axis), c.pixel)
            << c.v << " at " << c.axis.dpi << " dpi, scale " << c.axis.scale << ", offset "
            << c.axis.offset;
}

TEST(LinePlace, HeaderLabelsAndQuantityLines) {
    struct Place {
        int index;
        int kind;
        int x;
        int y;
    };
    const Place places[] = {
        {0, 1, 10000, 2100}, {11, 1, 10000, 7600}, {12, 1, 1300, 2850},  {13, 1, 7400, 2000},
        {14, 1, 1300, 4850}, {14, 2, 1300, 4850},  {14, 3, 1300, 3850},  {15, 3, 1300, 6500},
        {16, 2, 1300, 5900}, {17, 1, 5300, 8050},  {17, 2, 4500, 8050},  {17, 3, 5300, 8050},
        {18, 1, 7400, 5350}, {19, 2, 4150, 1620},  {20, 1, 2750, 10100}, {49, 3, 2750, 24600},
    };
    for (const Place& p : places) {
        const prnsys::PagePoint got = prnsys::LinePlace(p.index, p.kind);
        EXPECT_EQ(got.x, p.x) << "line " << p.index << " kind " << p.kind;
        EXPECT_EQ(got.y, p.y) << "line " << p.index << " kind " << p.kind;
    }
}

TEST(LinePlace, AVeryLongSheetDoesNotOverflow) {
    EXPECT_EQ(prnsys::LinePlace(10'000'000, 1).y, INT32_MAX);
}

TEST(PictureFileName, OnePerKind) {
    EXPECT_EQ(prnsys::PictureFileName(1), "擁壁１.BMP");
    EXPECT_EQ(prnsys::PictureFileName(2), "設備基礎.BMP");
    EXPECT_EQ(prnsys::PictureFileName(3), "Ｕ字側溝.BMP");
    EXPECT_EQ(prnsys::PictureFileName(0), "");
    EXPECT_EQ(prnsys::PictureFileName(4), "");
}

}  // namespace
