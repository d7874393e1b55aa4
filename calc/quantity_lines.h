// Line groups of the quantity zone that the three calculations write alike.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>

#include "calc/sheet_writer.h"

namespace calc {

// Lengths in mm shown in metres and joined by "×": "   1.50×   0.30". A length that cannot be
// shown keeps its place: "×   0.30".
std::string Factors(std::initializer_list<std::int64_t> mm);

// "根  切   量：" with the volume in m3, and `remark` after the unit.
void WriteExcavationLine(SheetLines& sheet, std::int64_t volume, const std::string& remark = {});
// The single-depth formula line of the wall and the ditch: "[W]" width, "[H]" depth, "[L]"
// length.
void WriteSingleDepthFormula(SheetLines& sheet, std::int64_t width, std::int64_t depth,
                             std::int64_t length);

// Surplus soil and backfill: with excavated soil (K3 marked) or with imported soil. `below_gl`
// names the concrete below ground in the formulas ("ＲＣ残土用" or "ＧＬ下体積").
struct SoilFigures {
    std::int64_t excavation = 0;
    std::int64_t disposal = 0;
    std::int64_t backfill = 0;
    std::int64_t stone = 0;
    std::int64_t levelling = 0;
    std::int64_t below_gl = 0;
};
void WriteSoilLines(SheetLines& sheet, bool excavated_soil, const SoilFigures& soil,
                    const char* below_gl_name);

// Crushed stone (always) and levelling concrete (only when not 0), each with its factors.
void WriteStoneAndLevelling(SheetLines& sheet, std::int64_t stone, const std::string& stone_factors,
                            std::int64_t levelling, const std::string& levelling_factors);

// Labels of the concrete lines.
inline constexpr const char* kConcreteTotal = "ＲＣ:全  量：";
inline constexpr const char* kConcreteBase = "     ＲＣ:ﾍﾞ ｰ ｽ：";
inline constexpr const char* kConcreteStem = "     ＲＣ:立上り：";
inline constexpr const char* kConcreteBelowGl = "     ＲＣ:残土用：";
// A concrete part: label, volume, "（ｍ3）:=" and its formula.
void WriteConcreteLine(SheetLines& sheet, const char* label, std::int64_t volume,
                       const std::string& formula);
// The concrete total: "ﾍﾞｰｽ(...)", with "＋立上り(...)" when the structure has a stem.
void WriteConcreteTotal(SheetLines& sheet, std::int64_t total, std::int64_t base,
                        const std::int64_t* stem);

// Ordinary formwork with its total and exposed parts, the total's formula, and the exposed
// formwork line when it is not 0.
void WriteFormworkLines(SheetLines& sheet, std::int64_t ordinary, std::int64_t total,
                        std::int64_t exposed, const std::string& total_formula);

// The faces with simple earth retaining, by the first marked of 表面のみ, 裏面のみ, 両面.
struct RetainingSides {
    bool front = false;
    bool back = false;
};
RetainingSides SimpleRetainingSides(const TForm1Design& form);

// Simple earth retaining lines, each only when its length is above 0; the back line alone begins
// with the item's name.
void WriteRetainingLines(SheetLines& sheet, const std::string& front_text, std::int64_t front,
                         const std::string& back_text, std::int64_t back);

// A finish line: label, name, " : ", the quantity and its unit.
std::string FinishLine(const char* label, const std::string& name, std::int64_t quantity,
                       const char* unit);

// Units.
inline constexpr const char* kM3 = "（ｍ3）";
inline constexpr const char* kM2 = "（ｍ2）";
inline constexpr const char* kM = "（ｍ）";

}  // namespace calc
