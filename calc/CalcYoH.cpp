/*
 * Computes the quantities of an L-type retaining wall, a stem on a base, and writes them as a
 * pick-up sheet. ReadInput takes the dimensions. Compute fills a Wall with volumes, areas, bar
 * weights, finishes and the weep-pipe count. It refuses with a message on a non-positive length,
 * an implausible ground difference or an implausible back height, and it stops the run through
 * CalcStop on a zero weep pitch. Summary and WriteSheet only read the Wall, although WriteSheet
 * asks the site helpers again for the excavation widths and depths. The choice of one or two
 * excavation depths, made once in Compute, steers the excavation, the below-ground concrete and
 * their sheet lines.
 */
#include "calc/CalcYoH.h"

#include "calc/calc_messages.h"
#include "calc/calc_run.h"
#include "calc/checked_math.h"
#include "calc/number_text.h"
#include "calc/quantity_lines.h"
#include "calc/reinforcement.h"
#include "calc/screen_summary.h"
#include "calc/sheet_writer.h"
#include "calc/site_helpers.h"
#include "calc/wall_finishes.h"
#include "main/UT_CLDir.h"

namespace calc {
namespace {

// Bar-object mode 1: one stem in the bar lengths and the section.
constexpr int kWallMode = 1;

struct WallInput {
    std::int64_t L, hF, hB, E, tL, tS, B, W, tB, pW, hCB, g;
};

WallInput ReadInput(const TForm1Design& form, vcl::Services& services) {
    WallInput in{};
    in.L = MmRound(form.REdit1.Text(), services);
    in.hF = MmRound(form.REdit2.Text(), services);
    in.hB = MmRound(form.REdit3.Text(), services);
    in.E = MmRound(form.REdit4.Text(), services);
    in.tL = MmRound(form.REdit5.Text(), services);
    in.tS = MmRound(form.REdit6.Text(), services);
    in.B = MmRound(form.REdit7.Text(), services);
    in.W = MmRound(form.REdit8.Text(), services);
    in.tB = MmRound(form.REdit9.Text(), services);
    in.pW = MmRound(form.REdit10.Text(), services);
    // hCB counts only when CheckBox3 is marked; otherwise the finish rules receive 0.
    in.hCB = form.CheckBox3.Checked() ? MmRound(form.REdit11.Text(), services) : 0;
    in.g = GroundLevelDifference(form, services);
    return in;
}

// The wall's quantities, in hundredths of their units.
struct Wall {
    WallInput in;
    std::int64_t P = 0, Bx = 0, Dx = 0, Ht = 0, w1 = 0, d1 = 0, w2 = 0, d2 = 0;
    // The embedment difference is used and the faces differ: the back is dug to its own depth and
    // the concrete below ground is measured to the back ground, in which the structure stands.
    bool two_depths = false;
    std::int64_t Vstone = 0, Vlev = 0, Vbase = 0, Vstem = 0, VRC = 0, Vexc = 0, VGL = 0;
    std::int64_t Vdisp = 0, Vback = 0, Aform = 0, Aexp = 0, Aord = 0, Sfront = 0, Sback = 0;
    std::string TXfront, TXback;
    std::int64_t Nweep = 0;
    Reinforcement rebar;
    WallFinishInput finish_in;
    WallFinishes finishes;
};

void SimpleRetaining(const TForm1Design& form, Wall& w) {
    const WallInput& in = w.in;
    const RetainingSides sides = SimpleRetainingSides(form);
    if (sides.front) {
        w.TXfront = "表面H=" + Dec(w.Dx);
        w.Sfront = Length(in.L);
    }
    // With front 1500, back 1000 and Dx 800, the back height becomes 1300 when N4 is marked.
    if (sides.back) {
        // With the embedment difference the back face is retained to its own depth.
        w.TXback = "裏面H=" + Dec(form.N4.Checked() ? Sub(Add(in.hF, w.Dx), in.hB) : w.Dx);
        w.Sback = Length(in.L);
    }
}

// The concrete below the ground line, which displaces excavated soil.
void BelowGroundConcrete(Wall& w) {
    const WallInput& in = w.in;
    // With two depths the height runs from the back ground: Ht − hB, less g.
    if (w.two_depths) {
        const std::int64_t h = Sub(Sub(w.Ht, in.hB), in.g);
        // When the ground is below the base top, only the slab part B × h is counted. Otherwise it
        // is the whole base plus the stem part below the ground: E 600, g 0 and tB 300 add W × 300
        // × L to Vbase.
        w.VGL = h < in.tB ? Volume(Mul(in.B, h, in.L))
                          : Add(Volume(Mul(in.W, Sub(h, in.tB), in.L)), w.Vbase);
    } else {
        const std::int64_t e = Sub(in.E, in.g);
        w.VGL = e < in.tB ? Volume(Mul(in.B, e, in.L))
                          : Add(Volume(Mul(in.W, Sub(e, in.tB), in.L)), w.Vbase);
    }
}

// The stem height given to the bar object is Ht − tB, the part above the base.
TSR_CL_L WallBarObject(const TForm1Design& form, vcl::Services& services, const Wall& w) {
    return StripBarObject(form, services, w.in.B, w.in.tB, w.in.W, Sub(w.Ht, w.in.tB));
}

// Runs the calculation up to the summary; false when the pick-up is refused.
bool Compute(TForm1Design& form, vcl::Services& services, Wall& w) {
    w.in = ReadInput(form, services);
    const WallInput& in = w.in;
    w.P = Add(RoundTo10(SideProtrusion(form, kFront)), RoundTo10(SideProtrusion(form, kBack)));
    if (in.L <= 0) {
        services.ShowMessage(kLengthRefusal);
        return false;
    }
    // The method's earthwork needs the existing ground below the structure's bottom.
    if (form.A1.Checked() && in.g > in.E) {
        services.ShowMessage(kGroundLevelRefusal);
        return false;
    }
    w.Bx = Add(in.B, w.P);
    w.Dx = Add(Add(in.E, in.tL), in.tS);
    // Embedment plus front height: the full height from the base bottom to the stem top.
    w.Ht = Add(in.E, in.hF);
    w.d1 = RoundTo10(ExcavDepth(form, services, kFront));
    w.w1 = RoundTo10(ExtraWidth(form, services, kFront));
    w.d2 = RoundTo10(ExcavDepth(form, services, kBack));
    w.w2 = RoundTo10(ExtraWidth(form, services, kBack));

    w.Vstone = Volume(Mul(w.Bx, in.tS, in.L));
    w.Vlev = Volume(Mul(w.Bx, in.tL, in.L));
    w.Vbase = Volume(Mul(in.B, in.tB, in.L));
    w.Vstem = Volume(Mul(in.W, Sub(w.Ht, in.tB), in.L));
    SimpleRetaining(form, w);

    // The back height plus 100 must fit within Ht; otherwise the pick-up is refused before any
    // excavation is computed.
    if (Add(in.hB, 100) > w.Ht) {
        services.ShowMessage(kBackHeightRefusal);
        return false;
    }
    // Two depths apply only when the heights differ and N4 is marked; equal heights fall back to
    // one depth even with N4.
    w.two_depths = in.hF != in.hB && form.N4.Checked();
    // With two depths, the front extra width is taken at the front depth, and the back extra width
    // plus the base width at the back depth; with one depth, the whole width goes to d1.
    if (w.two_depths)
        w.Vexc = Volume(Mul(Add(Add(Mul(w.w1, w.d1), Mul(w.w2, w.d2)), Mul(in.B, w.d2)), in.L));
    else
        w.Vexc = Volume(Mul(Add(Add(w.w1, in.B), w.w2), w.d1, in.L));
    // Vbase must already be set, because the deeper case adds it.
    BelowGroundConcrete(w);
    const std::int64_t displaced = Add(Add(w.Vstone, w.Vlev), w.VGL);
    w.Vback = Sub(w.Vexc, displaced);
    // With imported backfill all the excavated soil leaves the site.
    w.Vdisp = form.K3.Checked() ? displaced : w.Vexc;
    // Both faces of the full height Ht, per unit length.
    w.Aform = Area(Mul(w.Ht, in.L, 2));
    w.VRC = Add(w.Vbase, w.Vstem);

    if (form.CheckBox1.Checked()) {
        TSR_CL_L bars = WallBarObject(form, services, w);
        w.rebar = ReinforceByBars(bars, kWallMode, w.VRC, services);
    } else {
        w.rebar = ReinforceByRate(form, w.VRC, services);
    }

    w.finish_in = {in.L, in.hF, in.hB, in.hCB};
    // finish_in is kept in the Wall so that the sheet lines receive the same input as these rules.
    w.finishes = WallFinishRules(form, w.finish_in);
    w.Aexp = w.finishes.exposed;
    // Must follow Aform and the finishes; the ordinary formwork is what the exposed finish leaves.
    w.Aord = Sub(w.Aform, w.Aexp);

    if (form.CheckBox2.Checked()) {
        // A zero pitch stops the run through CalcStop, so nothing is written and the previous
        // sheet stays.
        if (in.pW == 0) throw CalcStop{kWeepPitchZeroStop};
        // L 10000 at a pitch of 2000 gives 5; without CheckBox2 the count stays 0.
        w.Nweep = RoundedQuotient(in.L, static_cast<long double>(in.pW));
    }
    return true;
}

std::string Summary(const Wall& w) {
    const WallFinishes& f = w.finishes;
    std::vector<std::string> lines =
        SummaryHeadLines({w.Vexc, w.Vdisp, w.Vstone, w.Vlev, w.Vbase, w.Vstem, w.VGL, w.Aord,
                          w.Aexp, w.rebar.d10, w.rebar.d13});
    AddRetainingSummary(lines, w.TXfront, w.Sfront, w.TXback, w.Sback);
    // The summary always shows the weep count, 0 included.
    lines.push_back("水抜ﾊﾟｲﾌﾟ;" + Dec(w.Nweep));
    lines.push_back(SummaryFinish("天端仕上:", f.top_name, f.top));
    lines.push_back(SummaryFinish("表面仕上:", f.front_name, f.front));
    lines.push_back(SummaryFinish("表面下地:", f.front_sub, f.front_sub_area));
    lines.push_back(SummaryFinish("裏面仕上:", f.back_name, f.back));
    lines.push_back(SummaryFinish("裏面下地:", f.back_sub, f.back_sub_area));
    return JoinSummary(lines);
}

void WriteHeader(SheetLines& sheet, const TForm1Design& form, vcl::Services& services,
                 const Wall& w) {
    WriteTitleLines(sheet, form, kWallKind);
    sheet.Add("延べ数量：" + MetreText(w.in.L) + kM);
    sheet.Add("［拾い条件］");
    sheet.Add("配筋");
    WriteBarArrangementLines(sheet, form, 4);
    WriteConditionLines(sheet, form, services);
    // Drawing labels: front height, back height, embedment, stone, levelling, base width, base
    // thickness, stem width.
    sheet.Add(PadText(form.REdit2.Text()));
    sheet.Add(form.REdit3.Text());
    sheet.Add(PadText(form.REdit4.Text()));
    sheet.Add(PadText(form.REdit6.Text()));
    sheet.Add(PadText(form.REdit5.Text()));
    sheet.Add(form.REdit7.Text());
    sheet.Add(form.REdit9.Text());
    sheet.Add(form.REdit8.Text());
}

// The excavation lines; their formulas take the extra widths and depths from the site helpers
// again.
void WriteExcavation(SheetLines& sheet, const TForm1Design& form, vcl::Services& services,
                     const Wall& w) {
    const std::int64_t L = w.in.L;
    if (w.two_depths) {
        WriteExcavationLine(sheet, w.Vexc, "　［高低差考慮］");
        const std::int64_t w1 = RoundTo10(ExtraWidth(form, services, kFront));
        const std::int64_t d1 = RoundTo10(ExcavDepth(form, services, kFront));
        // Written as two terms: the front width by the front depth, then the back width plus the
        // base by the back depth.
        sheet.Add("　　　　　　　　　　　　　　 :=" + Factors({w1, d1, L}));
        const std::int64_t w2 = RoundTo10(ExtraWidth(form, services, kBack));
        const std::int64_t d2 = RoundTo10(ExcavDepth(form, services, kBack));
        sheet.Add("　　　　　　　　　　　　　　  +" + Factors({Add(w2, w.in.B), d2, L}));
        return;
    }
    WriteExcavationLine(sheet, w.Vexc);
    const std::int64_t w1 = RoundTo10(ExtraWidth(form, services, kFront));
    const std::int64_t w2 = RoundTo10(ExtraWidth(form, services, kBack));
    const std::int64_t d1 = RoundTo10(ExcavDepth(form, services, kFront));
    WriteSingleDepthFormula(sheet, Add(Add(w1, w.in.B), w2), d1, L);
}

void WriteConcrete(SheetLines& sheet, const Wall& w) {
    const WallInput& in = w.in;
    WriteConcreteTotal(sheet, w.VRC, w.Vbase, &w.Vstem);
    WriteConcreteLine(sheet, kConcreteBase, w.Vbase, Factors({in.B, in.tB, in.L}));
    WriteConcreteLine(sheet, kConcreteStem, w.Vstem, Factors({in.W, Sub(w.Ht, in.tB), in.L}));
    // Recomputes the same ground height as BelowGroundConcrete; the two must agree, or the formula
    // text will not match VGL.
    const std::int64_t top_of_ground = w.two_depths ? Sub(Sub(w.Ht, in.hB), in.g) : Sub(in.E, in.g);
    if (top_of_ground < in.tB) {
        WriteConcreteLine(sheet, kConcreteBelowGl, w.VGL,
                          "ﾍﾞｰｽ[GL以下](" + Factors({in.B, top_of_ground, in.L}) + ")");
        return;
    }
    // In the deeper case the base is written whole, and the stem part follows on an indented line.
    WriteConcreteLine(sheet, kConcreteBelowGl, w.VGL, "ﾍﾞｰｽ(" + NumText(w.Vbase) + ")");
    const char* indent = w.two_depths ? "   　　 　　　　　　　　　　　　＋立上り[GL以下]("
                                      : "   　　　　　　　　 　　　　　　＋立上り[GL以下](";
    sheet.Add(indent + Factors({in.W, Sub(top_of_ground, in.tB), in.L}) + ")");
}

void WriteSheet(TForm1Design& form, TForm2& form2, vcl::Services& services, const Wall& w) {
    const WallInput& in = w.in;
    SheetLines sheet;
    WriteHeader(sheet, form, services, w);
    WriteExcavation(sheet, form, services, w);
    WriteSoilLines(sheet, form.K3.Checked(), {w.Vexc, w.Vdisp, w.Vback, w.Vstone, w.Vlev, w.VGL},
                   "ＲＣ残土用");
    WriteStoneAndLevelling(sheet, w.Vstone, Factors({w.Bx, in.tS, in.L}), w.Vlev,
                           Factors({w.Bx, in.tL, in.L}));
    WriteConcrete(sheet, w);
    // The total passed is Aord + Aexp, which equals Aform.
    WriteFormworkLines(sheet, w.Aord, Add(w.Aord, w.Aexp), w.Aexp, Factors({w.Ht, in.L}) + "×２");
    WriteBarLines(sheet, w.rebar, w.VRC);
    sheet.Add("");
    WriteRetainingLines(sheet, w.TXfront, w.Sfront, w.TXback, w.Sback);
    // Unlike the summary, the sheet leaves out the weep line when the count is 0.
    if (w.Nweep > 0) sheet.Add("水抜ﾊﾟｲﾌﾟ：" + Dec(w.Nweep) + "（ヶ所）");
    sheet.Add("");
    WriteWallFinishLines(sheet, form, w.finish_in, w.finishes);
    sheet.Publish(form2);
}

}  // namespace
}  // namespace calc

bool CalcYoH(TForm1Design& form, TForm2& form2, vcl::Services& services) {
    return calc::RunCalculation(form, form2, services, calc::Compute, calc::Summary,
                                calc::WriteSheet);
}
