/*
 * Works out the quantities of one base-foundation pick-up from the main form's fields and
 * publishes them as a short summary and as sheet lines in the print form. CalcSBs passes three
 * steps to RunCalculation: Compute reads the fields into a Base, refuses the pick-up with a
 * message when needed, and fills every volume, area, bar and finish value. Summary and WriteSheet
 * then only read that Base. So Compute has to finish before either of them can give meaningful
 * text.
 */
#include "calc/CalcSBs.h"

#include <algorithm>

#include "calc/calc_messages.h"
#include "calc/calc_run.h"
#include "calc/checked_math.h"
#include "calc/finish_rules.h"
#include "calc/number_text.h"
#include "calc/quantity_lines.h"
#include "calc/reinforcement.h"
#include "calc/screen_summary.h"
#include "calc/sheet_writer.h"
#include "calc/site_helpers.h"
#include "main/UT_CLDir.h"

namespace calc {
namespace {

// Passed to ReinforceByBars as its mode when the bars are counted from the bar object rather than
// by rate.
constexpr int kBaseMode = 2;

struct BaseInput {
    // All values are millimetres rounded by MmRound. L is the length (REdit1), Ha the height above
    // ground (REdit2), De the depth below ground (REdit4), Tl the levelling (REdit5), Ts the stone
    // (REdit6), B the width (REdit7), H the block height Ha+De, and Gd the ground-level
    // difference.
    std::int64_t L, Ha, De, Tl, Ts, B, H, Gd;
};

BaseInput ReadInput(const TForm1Design& form, vcl::Services& services) {
    BaseInput in{};
    in.L = MmRound(form.REdit1.Text(), services);
    in.Ha = MmRound(form.REdit2.Text(), services);
    in.De = MmRound(form.REdit4.Text(), services);
    in.Tl = MmRound(form.REdit5.Text(), services);
    in.Ts = MmRound(form.REdit6.Text(), services);
    in.B = MmRound(form.REdit7.Text(), services);
    // The height of the block is read from its two fields once more.
    in.H = Add(MmRound(form.REdit4.Text(), services), MmRound(form.REdit2.Text(), services));
    in.Gd = GroundLevelDifference(form, services);
    return in;
}

struct Base {
    BaseInput in;
    std::int64_t P = 0, W1 = 0, D1 = 0;
    bool gl_cuts_block = false;  // the ground line lies on the block: Vgl over De - Gd
    std::int64_t Vstone = 0, Vlev = 0, Vrc = 0, Vexc = 0, Vgl = 0, Vdisp = 0, Vback = 0;
    std::int64_t Fall = 0, Fexp = 0, Ford = 0, Atop = 0, Afront = 0, Asub = 0;
    Reinforcement rebar;
    std::string top_name, front_name, sub_name;
};

// Width takes the larger plan side and Length the smaller, so L 3000 and B 2000 give Width 3000
// and Length 2000. The main and distribution pitches and sizes come from REdit12, REdit14, RG_BL
// and RG_HL.
TSR_CL_L BaseBarObject(const TForm1Design& form, vcl::Services& services, const Base& b) {
    const BaseInput& in = b.in;
    TSR_CL_L bars;
    bars.Width = std::max(in.L, in.B);
    bars.Length = std::min(in.L, in.B);
    bars.BaseThick = in.H;
    bars.WallThick = 0;
    bars.WallHeight = Add(in.Ha, in.De);
    bars.MainPitch = MmRound(form.REdit12.Text(), services);
    bars.DistPitch = MmRound(form.REdit14.Text(), services);
    bars.MainSize = form.RG_BL.ItemIndex();
    bars.DistSize = form.RG_HL.ItemIndex();
    bars.BaseDouble = form.CheckBox5.Checked();
    bars.WallDouble = false;
    return bars;
}

// Needs Afront and Fall already set, because FaceRules takes Afront and Ford is Fall minus the
// exposed part; Compute calls it last for that reason.
void Finishes(const TForm1Design& form, Base& b) {
    b.top_name = TopFinishName(form);
    b.front_name = form.ComboBox2.Text();
    const FaceFinish face = FaceRules(form, b.front_name, b.Afront, PlainSubstrate::DropExposed);
    b.Fexp = face.exposed;
    b.sub_name = face.substrate;
    b.Ford = Sub(b.Fall, b.Fexp);
}

// Runs the calculation up to the summary; false when the pick-up is refused.
bool Compute(TForm1Design& form, vcl::Services& services, Base& b) {
    b.in = ReadInput(form, services);
    const BaseInput& in = b.in;
    // P is the front and back protrusions, each rounded to 10 mm, added together; it widens both
    // sides of the stone and levelling bed.
    b.P = Add(RoundTo10(SideProtrusion(form, kFront)), RoundTo10(SideProtrusion(form, kBack)));
    if (in.L <= 0) {
        services.ShowMessage(kLengthRefusal);
        return false;
    }
    // The method's earthwork needs the existing ground below the structure's bottom.
    if (form.A1.Checked() && in.Gd > in.De) {
        services.ShowMessage(kGroundLevelRefusal);
        return false;
    }
    // The extra width and depth of side 1 serve all four sides.
    b.W1 = RoundTo10(ExtraWidth(form, services, kFront));
    b.D1 = RoundTo10(ExcavDepth(form, services, kFront));

    // With B 2000, L 3000 and P 100, the bed is 2100 × 3100 mm, multiplied by Ts for stone and by
    // Tl for levelling.
    const std::int64_t bed = Mul(Add(in.B, b.P), Add(in.L, b.P));
    b.Vstone = Volume(Mul(bed, in.Ts));
    b.Vlev = Volume(Mul(bed, in.Tl));
    b.Vrc = Volume(Mul(in.B, in.H, in.L));
    const std::int64_t extra = Mul(2, b.W1);
    b.Vexc = Volume(Mul(Add(in.B, extra), b.D1, Add(in.L, extra)));
    // With De 700 and Ha 300, a Gd of -200 counts as cutting the block and gives a below-ground
    // depth of De-Gd = 900. A Gd of -400 exceeds Ha, so the depth stays De = 700.
    b.gl_cuts_block = in.Gd >= 0 || Sub(0, in.Gd) <= in.Ha;
    b.Vgl = Volume(Mul(in.B, in.L, b.gl_cuts_block ? Sub(in.De, in.Gd) : in.De));
    const std::int64_t displaced = Add(Add(b.Vstone, b.Vlev), b.Vgl);
    // The backfill is the excavation less everything placed in it: stone, levelling and the
    // concrete below the ground line.
    b.Vback = Sub(b.Vexc, displaced);
    // With imported backfill all the excavated soil leaves the site.
    b.Vdisp = form.K3.Checked() ? displaced : b.Vexc;
    // Formwork covers the perimeter 2(L+B) over the full height De+Ha, while Afront covers the
    // same perimeter over Ha alone.
    b.Fall = Area(Mul(Add(in.De, in.Ha), Add(in.L, in.B), 2));
    b.Atop = Area(Mul(in.L, in.B));
    b.Afront = Area(Mul(Add(in.L, in.B), in.Ha, 2));
    b.Asub = b.Afront;

    // CheckBox1 chooses counting bars through the bar object; otherwise the reinforcement comes
    // from a rate applied to Vrc.
    if (form.CheckBox1.Checked()) {
        TSR_CL_L bars = BaseBarObject(form, services, b);
        b.rebar = ReinforceByBars(bars, kBaseMode, b.Vrc, services);
    } else {
        b.rebar = ReinforceByRate(form, b.Vrc, services);
    }
    Finishes(form, b);
    return true;
}

std::string Summary(const Base& b) {
    std::vector<std::string> lines =
        SummaryHeadLines({b.Vexc, b.Vdisp, b.Vstone, b.Vlev, b.Vrc, std::nullopt, b.Vgl, b.Ford,
                          b.Fexp, b.rebar.d10, b.rebar.d13});
    lines.insert(lines.end(), 3, std::string());
    lines.push_back(SummaryFinish("天端仕上:", b.top_name, b.Atop));
    lines.push_back(SummaryFinish("表面仕上:", b.front_name, b.Afront));
    lines.push_back(SummaryFinish("表面下地:", b.sub_name, b.Asub));
    lines.insert(lines.end(), 2, std::string());
    return JoinSummary(lines);
}

void WriteHeader(SheetLines& sheet, const TForm1Design& form, vcl::Services& services) {
    WriteTitleLines(sheet, form, kBaseKind);
    sheet.Add("〔ベース基礎〕");
    sheet.Add("数量：１（ヶ所当り）");
    sheet.Add("［拾い条件］");
    sheet.Add("配筋");
    WriteBarArrangementLines(sheet, form, 2);
    sheet.Add("");
    WriteConditionLines(sheet, form, services);
    // Drawing labels: height above ground, depth below ground, stone, levelling, plan size.
    sheet.Add(PadText(form.REdit2.Text()));
    sheet.Add("");
    sheet.Add(PadText(form.REdit4.Text()));
    sheet.Add(PadText(form.REdit6.Text()));
    sheet.Add(PadText(form.REdit5.Text()));
    sheet.Add(form.REdit1.Text() + "×" + form.REdit7.Text());
    sheet.Add("");
    sheet.Add("");
}

void WriteSheet(TForm1Design& form, TForm2& form2, vcl::Services& services, const Base& b) {
    const BaseInput& in = b.in;
    SheetLines sheet;
    WriteHeader(sheet, form, services);
    WriteExcavationLine(sheet, b.Vexc);
    const std::int64_t extra = Mul(2, b.W1);
    // These factors repeat those of Vexc, with [L] and [D] both widened by 2×W1.
    sheet.Add("　　　　　　　　　　　　　　 :=[L]" + MetreText(Add(in.L, extra)) + "×[D]" +
              MetreText(Add(in.B, extra)) + "×[H]" + MetreText(b.D1));
    WriteSoilLines(sheet, form.K3.Checked(), {b.Vexc, b.Vdisp, b.Vback, b.Vstone, b.Vlev, b.Vgl},
                   "ＲＣ残土用");
    const std::string bed = Factors({Add(in.B, b.P), Add(in.L, b.P)});
    WriteStoneAndLevelling(sheet, b.Vstone, bed + "×" + MetreText(in.Ts), b.Vlev,
                           bed + "×" + MetreText(in.Tl));
    WriteConcreteTotal(sheet, b.Vrc, b.Vrc, nullptr);
    // Ha+De here equals in.H, so the line's factors multiply to the same volume as Vrc.
    WriteConcreteLine(sheet, kConcreteBase, b.Vrc, Factors({in.L, in.B, Add(in.Ha, in.De)}));
    WriteConcreteLine(
        sheet, kConcreteBelowGl, b.Vgl,
        "ﾍﾞｰｽ[GL下]" + Factors({in.L, in.B, b.gl_cuts_block ? Sub(in.De, in.Gd) : in.De}));
    WriteFormworkLines(
        sheet, b.Ford, Add(b.Ford, b.Fexp), b.Fexp,
        "（" + MetreText(in.B) + "＋" + MetreText(in.L) + "）×２×" + MetreText(Add(in.Ha, in.De)));
    WriteBarLines(sheet, b.rebar, b.Vrc);
    sheet.Add("");
    sheet.Add("");
    sheet.Add(FinishLine("天端仕上：", b.top_name, b.Atop, kM2));
    sheet.Add("　　　　　　　　　　　　　　 :=" + Factors({in.L, in.B}));
    // The front finish and its substrate lines appear only when a name was given or derived, so an
    // empty finish leaves no zero-area line.
    if (!b.front_name.empty()) {
        sheet.Add(FinishLine("表面仕上：", b.front_name, b.Afront, kM2));
        sheet.Add("　　　　　　　　　　　　　　 :=（" + MetreText(in.L) + "＋" + MetreText(in.B) +
                  "）×２×" + MetreText(in.Ha));
    }
    if (!b.sub_name.empty())
        sheet.Add(FinishLine("表面下地：", b.sub_name, b.Asub, kM2) + "：（表面仕上げより）");
    sheet.Publish(form2);
}

}  // namespace
}  // namespace calc

// Returns RunCalculation's result for the three calc steps of a base foundation.
bool CalcSBs(TForm1Design& form, TForm2& form2, vcl::Services& services) {
    return calc::RunCalculation(form, form2, services, calc::Compute, calc::Summary,
                                calc::WriteSheet);
}
