/*
 * Computes the L-type wall's finish quantities from the main window's finish boxes, menus and
 * dimensions, then writes them to the sheet. WallFinishRules fills one WallFinishes from the face
 * finish texts, the back height box and the block wall check. WriteWallFinishLines then turns each
 * filled part of that same result into a line, with its formula line where there is one. A block
 * wall replaces the wall's top finish with the block's own top.
 */
#include "calc/wall_finishes.h"

#include "calc/checked_math.h"
#include "calc/finish_rules.h"
#include "calc/number_text.h"
#include "calc/quantity_lines.h"

namespace calc {

namespace {

constexpr const char* kRepairFinish = "打放補修";

// A block finish held as 打放補修 names no finish on the block.
std::string BlockFinishName(const vcl::Label& held) {
    return held.Caption() == kRepairFinish ? std::string() : held.Caption();
}

// The block substrate of one face: none with 打放補修; else the face area, named by the mark.
void BlockSubstrate(const TForm1Design& form, std::int64_t area, std::string& name,
                    std::int64_t& sub_area) {
    // With N22 marked the face gets no substrate: its name and area stay as they were, empty and 0
    // in a fresh WallFinishes.
    if (form.N22.Checked()) return;
    sub_area = area;
    // With N110 marked the area is set but the name stays empty, so no substrate line is written
    // for that face.
    if (form.N110.Checked()) return;
    name = form.N23.Checked() ? "特殊下地処理" : "下地モルタル";
}

// Runs after the face rules and only adds block parts and clears the top finish. Both block faces
// get the same substrate, because one rule is applied twice.
void BlockWall(const TForm1Design& form, const WallFinishInput& in, WallFinishes& f) {
    f.block = true;
    // The wall's top finish gives way to the block.
    f.top_name.clear();
    f.top = 0;
    f.block_top_name = BlockFinishName(form.CB_T);
    f.block_top = Length(in.length);
    // One face's area, L × hCB, which both block finish lines reuse. For example, L = 5000 and hCB
    // = 600 give 3,000,000 mm², which is 3 m².
    f.block_area = Area(Mul(in.length, in.block_height));
    f.block_front_name = BlockFinishName(form.CB_H);
    f.block_back_name = BlockFinishName(form.CB_U);
    BlockSubstrate(form, f.block_area, f.block_front_sub, f.block_front_sub_area);
    BlockSubstrate(form, f.block_area, f.block_back_sub, f.block_back_sub_area);
}

}  // namespace

WallFinishes WallFinishRules(const TForm1Design& form, const WallFinishInput& in) {
    WallFinishes f;
    const std::int64_t L = in.length;
    const std::int64_t hF = in.front_height;
    const std::int64_t hB = in.back_height;
    f.top_name = TopFinishName(form);
    f.top = Length(L);

    const std::string& front_name = form.ComboBox2.Text();
    const std::string& back_name = form.ComboBox3.Text();
    // An empty back height box means the back face is taken to be as high as the front face.
    const bool no_back_height = form.REdit3.Text().empty();
    // Identical finish texts on both faces give one combined front line, and back_name then stays
    // empty.
    f.merged = front_name == back_name;
    f.front_name = front_name;
    if (f.merged) {
        // Merged example: L = 5000, hF = 1200 and hB = 800 give 5000 × 2000 = 10,000,000 mm²,
        // which is 10 m². With no back height it is 5000 × 1200 × 2, which is 12 m².
        f.front = no_back_height ? Area(Mul(L, hF, 2)) : Area(Mul(L, Add(hF, hB)));
    } else {
        f.back_name = back_name;
        f.front = Area(Mul(L, hF));
        f.back = no_back_height ? Area(Mul(L, hF)) : Area(Mul(L, hB));
        f.back_sub_area = f.back;
    }
    f.front_sub_area = f.front;

    // The face rules give the exposed formwork area and the substrate name. The merged face is
    // judged on both heights together and uses a different rule for plain substrate.
    const FaceFinish front =
        f.merged
            ? FaceRules(form, front_name, Area(Mul(Add(hF, hB), L)), PlainSubstrate::DropIfRepair)
            : FaceRules(form, front_name, Area(Mul(hF, L)), PlainSubstrate::DropExposed);
    f.exposed = front.exposed;
    f.front_sub = front.substrate;
    // When the names differ but the back finish text is empty, the back face rules are skipped, so
    // that face adds no exposed area and no substrate.
    if (!f.back_name.empty()) {
        const FaceFinish back =
            FaceRules(form, back_name, Area(Mul(hB, L)), PlainSubstrate::KeepIfRepair);
        f.exposed = Add(f.exposed, back.exposed);
        f.back_sub = back.substrate;
    }

    // The block wall is applied last, so it overrides the top finish set above.
    if (form.CheckBox3.Checked()) BlockWall(form, in, f);
    return f;
}

void WriteWallFinishLines(SheetLines& sheet, const TForm1Design& form, const WallFinishInput& in,
                          const WallFinishes& f) {
    const std::int64_t L = in.length;
    // Skipped when a block wall cleared the top finish name; REdit8's text is appended exactly as
    // entered.
    if (!f.top_name.empty())
        sheet.Add(FinishLine("天端仕上：", f.top_name, f.top, kM) + "[Ｗ " + form.REdit8.Text() +
                  "]");
    // A zero front area, for example from a zero length, writes neither the front line nor its
    // formula.
    if (f.front != 0) {
        sheet.Add(FinishLine("表面仕上：", f.front_name, f.front, kM2));
        if (f.merged)
            sheet.Add("　　　　　　　　　　　　　　 :=（" + MetreText(in.front_height) + "＋" +
                      MetreText(in.back_height) + "）×" + MetreText(L));
        else
            sheet.Add("　　　　　　　　　　　　　　 :=" + Factors({in.front_height, L}));
    }
    if (!f.front_sub.empty())
        sheet.Add(FinishLine("表面下地：", f.front_sub, f.front_sub_area, kM2) +
                  "：（表面仕上げより）");
    if (!f.back_name.empty()) {
        sheet.Add(FinishLine("裏面仕上：", f.back_name, f.back, kM2));
        sheet.Add("　　　　　　　　　　　　　　　　:=" + Factors({in.back_height, L}));
    }
    if (!f.back_sub.empty())
        sheet.Add(FinishLine("裏面下地：", f.back_sub, f.back_sub_area, kM2) +
                  "：（裏面仕上げより）");
    if (!f.block) return;

    sheet.Add("");
    const bool both_substrates = !f.block_front_sub.empty() && !f.block_back_sub.empty();
    // Both block substrates come from one rule, so both names are set or both are empty, and that
    // chooses the header text.
    sheet.Add(FinishLine(both_substrates ? "ＣＢ　　　　　：Ｗ＝" : "ＣＢ(両面化粧)：Ｗ＝",
                         form.REdit16.Text(), f.block_area, kM2));
    sheet.Add("　　　　　　　　　　　　　　　　:=" + Factors({in.block_height, L}));
    if (!f.block_top_name.empty())
        sheet.Add(FinishLine("ＣＢ天端仕上：", f.block_top_name, f.block_top, kM));
    if (!f.block_front_name.empty())
        sheet.Add(FinishLine("ＣＢ表面仕上：", f.block_front_name, f.block_area, kM2));
    if (!f.block_front_sub.empty())
        sheet.Add(FinishLine("ＣＢ表面下地：", f.block_front_sub, f.block_front_sub_area, kM2));
    if (!f.block_back_name.empty())
        sheet.Add(FinishLine("ＣＢ裏面仕上：", f.block_back_name, f.block_area, kM2));
    if (!f.block_back_sub.empty())
        sheet.Add(FinishLine("ＣＢ裏面下地：", f.block_back_sub, f.block_back_sub_area, kM2));
}

}  // namespace calc
