/*
 * Builds the sheet lines that the three calculations share, from quantities already in hundredths
 * and from texts already formed. The writing functions only append to the SheetLines, so the order
 * of the calls fixes the order of the groups on the sheet. Factors and FinishLine return text for
 * callers to place. SimpleRetainingSides reads the form to say which faces are retained.
 */
#include "calc/quantity_lines.h"

#include "calc/number_text.h"

namespace calc {

// An empty list gives the empty text.
std::string Factors(std::initializer_list<std::int64_t> mm) {
    // Every factor takes its place, an empty text (a length NumText cannot show) included.
    std::string text;
    bool first = true;
    for (std::int64_t x : mm) {
        // The separator goes before every factor except the first, so no "×" trails at the end.
        if (!first) text += "×";
        text += MetreText(x);
        first = false;
    }
    return text;
}

void WriteExcavationLine(SheetLines& sheet, std::int64_t volume, const std::string& remark) {
    sheet.Add("根  切   量：" + NumText(volume) + kM3 + remark);
}

void WriteSingleDepthFormula(SheetLines& sheet, std::int64_t width, std::int64_t depth,
                             std::int64_t length) {
    sheet.Add("　　　　　　　　　　　　　　 :=[W]" + MetreText(width) + "×[H]" + MetreText(depth) +
              "×[L]" + MetreText(length));
}

void WriteSoilLines(SheetLines& sheet, bool excavated_soil, const SoilFigures& soil,
                    const char* below_gl_name) {
    const std::string parts = "砕石(" + NumText(soil.stone) + ")+均しｺﾝ(" +
                              NumText(soil.levelling) + ")+" + below_gl_name + "(" +
                              NumText(soil.below_gl) + ")";
    // The formulas are text only. The figures arrive already computed, and nothing here checks
    // that the backfill really equals the excavation less the disposal.
    if (excavated_soil) {
        sheet.Add("不用土 処分：" + NumText(soil.disposal) + kM3 + "　［場外搬出］");
        sheet.Add("　　　　　　　　　　　　　　 :=" + parts);
        sheet.Add("埋  戻  し ：" + NumText(soil.backfill) + kM3 + "　［根切土使用］");
        sheet.Add("   　　　　　　　　　　　　　:=根切量［" + NumText(soil.excavation) +
                  "］－不用土処分［" + NumText(soil.disposal) + "］");
    } else {
        sheet.Add("不用土 処分：" + NumText(soil.disposal) + kM3 + "　［場外搬出］　:=根切り量");
        sheet.Add("埋　戻　し ：" + NumText(soil.backfill) + kM3 + "　［搬入土使用］");
        sheet.Add("　　　　　 :=根切り量(" + NumText(soil.excavation) + ")-(" + parts + ")");
    }
}

void WriteStoneAndLevelling(SheetLines& sheet, std::int64_t stone, const std::string& stone_factors,
                            std::int64_t levelling, const std::string& levelling_factors) {
    sheet.Add("砕       石：" + NumText(stone) + kM3 + "　:=" + stone_factors);
    // The crushed stone line is written even at 0. The levelling line is left out at 0, so the
    // number of lines here can be one or two.
    if (levelling != 0)
        sheet.Add("均 し コ ン：" + NumText(levelling) + kM3 + "　:=" + levelling_factors);
}

void WriteConcreteLine(SheetLines& sheet, const char* label, std::int64_t volume,
                       const std::string& formula) {
    sheet.Add(label + NumText(volume) + kM3 + ":=" + formula);
}

void WriteConcreteTotal(SheetLines& sheet, std::int64_t total, std::int64_t base,
                        const std::int64_t* stem) {
    // The base passes a null stem, and then its total quotes the base part alone.
    std::string line = kConcreteTotal + NumText(total) + kM3 + "　:=ﾍﾞｰｽ(" + NumText(base) + ")";
    if (stem) line += "＋立上り(" + NumText(*stem) + ")";
    sheet.Add(std::move(line));
}

void WriteFormworkLines(SheetLines& sheet, std::int64_t ordinary, std::int64_t total,
                        std::int64_t exposed, const std::string& total_formula) {
    // The ordinary figure is printed as given. The "total − exposed" shown is only wording, and
    // the caller must compute it to match.
    sheet.Add("普 通 型 枠：" + NumText(ordinary) + kM2 + "　:=型枠全数量［" + NumText(total) +
              "］－打放し型枠［" + NumText(exposed) + "］");
    sheet.Add("　　　　　　　　 (型枠全数量):=" + total_formula);
    if (exposed != 0) sheet.Add("打 放 型 枠：" + NumText(exposed) + kM2 + "　:（仕上げより）");
}

RetainingSides SimpleRetainingSides(const TForm1Design& form) {
    // The first checked item wins: with H1 and R2 both checked, only the front counts. With none
    // checked, both sides are false.
    if (form.H1.Checked()) return {true, false};
    if (form.U1.Checked()) return {false, true};
    if (form.R2.Checked()) return {true, true};
    return {};
}

void WriteRetainingLines(SheetLines& sheet, const std::string& front_text, std::int64_t front,
                         const std::string& back_text, std::int64_t back) {
    // A length of 0 or below writes no line for that face, so neither line, one line or both can
    // appear.
    if (front > 0) sheet.Add(FinishLine("簡易山止（表面）：", front_text, front, kM));
    // The back line carries the item's name itself when no front line stands above it.
    const char* back_label = front > 0 ? "　　　　（裏面）：" : "簡易山止（裏面）：";
    if (back > 0) sheet.Add(FinishLine(back_label, back_text, back, kM));
}

std::string FinishLine(const char* label, const std::string& name, std::int64_t quantity,
                       const char* unit) {
    // Example: a quantity of 1234 with kM gives "name :   12.34（ｍ）" after the label.
    return label + name + " : " + NumText(quantity) + unit;
}

}  // namespace calc
