// The L-type wall's finishes: top, front and back finishes with their substrates, the exposed
// formwork the finish names call for, and the optional concrete block wall on the stem.
#pragma once

#include <cstdint>
#include <string>

#include "calc/sheet_writer.h"
#include "main/main1_form.h"

namespace calc {

// Dimensions in mm from the wall calculation.
struct WallFinishInput {
    std::int64_t length = 0;        // L
    std::int64_t front_height = 0;  // hF
    std::int64_t back_height = 0;   // hB
    std::int64_t block_height = 0;  // hCB (0 without a block wall)
};

struct WallFinishes {
    std::string top_name;
    std::int64_t top = 0;  // 0.01 m
    bool merged = false;   // the same finish on both faces
    std::string front_name;
    std::int64_t front = 0;  // 0.01 m2
    std::string back_name;   // empty when merged
    std::int64_t back = 0;
    std::string front_sub;
    std::int64_t front_sub_area = 0;
    std::string back_sub;
    std::int64_t back_sub_area = 0;
    std::int64_t exposed = 0;  // exposed formwork, 0.01 m2
    bool block = false;
    std::string block_top_name;
    std::int64_t block_top = 0;
    std::int64_t block_area = 0;  // one face
    std::string block_front_name;
    std::string block_back_name;
    std::string block_front_sub;
    std::int64_t block_front_sub_area = 0;
    std::string block_back_sub;
    std::int64_t block_back_sub_area = 0;
};

WallFinishes WallFinishRules(const TForm1Design& form, const WallFinishInput& in);
// The finish and block lines at the end of the wall's sheet.
void WriteWallFinishLines(SheetLines& sheet, const TForm1Design& form, const WallFinishInput& in,
                          const WallFinishes& f);

}  // namespace calc
