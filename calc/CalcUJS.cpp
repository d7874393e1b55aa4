/*
 * Computes the quantities of a U-shaped ditch, two stems on a bottom slab, and writes them as a
 * pick-up sheet. ReadInput takes the millimetre dimensions from the window. Compute fills a Ditch
 * with volumes, areas, lengths and bar weights, and refuses with a message when the length, the
 * ground difference or the depth is implausible. Summary turns the Ditch into the on-screen text,
 * and WriteSheet lays out the sheet and publishes it to form2. CalcUJS hands these three steps to
 * RunCalculation, which calls them in that order and writes the sheet only when Compute returned
 * true.
 */
#include "calc/CalcUJS.h"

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

// Bar-object mode 3, with which TSR_CL_L counts two stems in both the bar lengths and the concrete
// section.
constexpr int kDitchMode = 3;

struct DitchInput {
    std::int64_t L, De, Tl, Ts, B, W, Tb, g;
};

// Each dimension goes through MmRound; the ground difference comes from GroundLevelDifference
// instead of an edit.
DitchInput ReadInput(const TForm1Design& form, vcl::Services& services) {
    DitchInput in{};
    in.L = MmRound(form.REdit1.Text(), services);
    in.De = MmRound(form.REdit4.Text(), services);
    in.Tl = MmRound(form.REdit5.Text(), services);
    in.Ts = MmRound(form.REdit6.Text(), services);
    in.B = MmRound(form.REdit7.Text(), services);
    in.W = MmRound(form.REdit8.Text(), services);
    in.Tb = MmRound(form.REdit9.Text(), services);
    in.g = GroundLevelDifference(form, services);
    return in;
}

// Holds everything Compute derives, so Summary and WriteSheet print the same numbers; a field
// stays 0 or empty when its option is off.
struct Ditch {
    DitchInput in;
    std::int64_t P = 0, Bx = 0, Dx = 0, d1 = 0, w1 = 0, d2 = 0, w2 = 0;
    std::int64_t Vs = 0, Vl = 0, Vb = 0, Vw = 0, Vrc = 0, Ve = 0, Vg = 0, Vd = 0, Vf = 0;
    std::int64_t Ft = 0, Fx = 0, Fo = 0, Lf = 0, Lb = 0, Lt = 0, Li = 0, Ls = 0;
    std::string front_text, back_text, top_name, inner_name, sub_name;
    Reinforcement rebar;
};

// A side not chosen in SimpleRetainingSides keeps an empty text and a zero length, and the summary
// and the sheet receive those. The height is Dx: depth 800, levelling 50 and stone 100 give H=950.
void SimpleRetaining(const TForm1Design& form, Ditch& d) {
    const RetainingSides sides = SimpleRetainingSides(form);
    if (sides.front) {
        d.front_text = "表面H=" + Dec(d.Dx);
        d.Lf = Length(d.in.L);
    }
    if (sides.back) {
        d.back_text = "裏面H=" + Dec(d.Dx);
        d.Lb = Length(d.in.L);
    }
}

void Finishes(const TForm1Design& form, Ditch& d) {
    const DitchInput& in = d.in;
    d.top_name = TopFinishName(form);
    d.Lt = Mul(2, Length(in.L));  // the tops of both walls
    d.inner_name = form.ComboBox2.Text();
    d.Li = Length(in.L);
    // The substrate runs the same length as the inner finish.
    d.Ls = d.Li;
    // The inner faces of both walls.
    const std::int64_t share = Mul(2, Area(Mul(Sub(in.De, in.Tb), in.L)));
    const FaceFinish face = FaceRules(form, d.inner_name, share, PlainSubstrate::DropIfRepair);
    d.Fx = face.exposed;
    d.sub_name = face.substrate;
    // Ft must already be set, so Compute calls Finishes only after the formwork area; the ordinary
    // formwork is the part that the exposed finish does not take.
    d.Fo = Sub(d.Ft, d.Fx);
}

// Runs the calculation up to the summary; false when the pick-up is refused.
bool Compute(TForm1Design& form, vcl::Services& services, Ditch& d) {
    d.in = ReadInput(form, services);
    const DitchInput& in = d.in;
    // Bx = B + P widens the stone and the levelling beyond the slab: B 1000 with protrusions of
    // 100 and 100 gives 1200.
    d.P = Add(RoundTo10(SideProtrusion(form, kFront)), RoundTo10(SideProtrusion(form, kBack)));
    if (in.L <= 0) {
        services.ShowMessage(kLengthRefusal);
        return false;
    }
    // The method's earthwork needs the existing ground below the structure's bottom.
    if (form.A1.Checked() && in.g > in.De) {
        services.ShowMessage(kGroundLevelRefusal);
        return false;
    }
    d.Bx = Add(in.B, d.P);
    // Total depth down to the bottom of the stone; it is the retaining height on either side.
    d.Dx = Add(Add(in.De, in.Tl), in.Ts);
    d.d1 = RoundTo10(ExcavDepth(form, services, kFront));
    d.w1 = RoundTo10(ExtraWidth(form, services, kFront));
    d.d2 = RoundTo10(ExcavDepth(form, services, kBack));
    d.w2 = RoundTo10(ExtraWidth(form, services, kBack));

    d.Vs = Volume(Mul(d.Bx, in.Ts, in.L));
    d.Vl = Volume(Mul(d.Bx, in.Tl, in.L));
    d.Vb = Volume(Mul(in.B, in.Tb, in.L));
    // Both stems, each W wide and De − Tb tall above the slab.
    d.Vw = Mul(2, Volume(Mul(in.W, Sub(in.De, in.Tb), in.L)));
    d.Vrc = Add(d.Vb, d.Vw);
    SimpleRetaining(form, d);

    // The ditch has no back finish height: 0 + 100 must not exceed the depth.
    if (100 > in.De) {
        services.ShowMessage(kBackHeightRefusal);
        return false;
    }
    // The front extra width at the front depth, plus the back extra width and the slab width at
    // the back depth, times the length.
    d.Ve = Volume(Mul(Add(Add(Mul(d.w1, d.d1), Mul(d.w2, d.d2)), Mul(in.B, d.d2)), in.L));
    // Concrete below the ground line: the full depth when g is 0, otherwise the depth less g.
    d.Vg = Volume(Mul(in.B, Sub(in.De, in.g), in.L));
    const std::int64_t displaced = Add(Add(d.Vs, d.Vl), d.Vg);
    d.Vf = Sub(d.Ve, displaced);
    // With imported backfill all the excavated soil leaves the site.
    d.Vd = form.K3.Checked() ? displaced : d.Ve;
    // Each stem has an outer face of De and an inner face of De − Tb, and there are two stems. De
    // 800 and Tb 150 give 1450 × 2 per unit of length.
    d.Ft = Area(Mul(Sub(Mul(2, in.De), in.Tb), in.L, 2));

    // CheckBox1 chooses counting bars through the bar object instead of a rate per volume; both
    // work from Vrc.
    if (form.CheckBox1.Checked()) {
        // The bar object gets the slab width, the slab thickness, the stem thickness and the stem
        // height above the slab.
        TSR_CL_L bars = StripBarObject(form, services, in.B, in.Tb, in.W, Sub(in.De, in.Tb));
        d.rebar = ReinforceByBars(bars, kDitchMode, d.Vrc, services);
    } else {
        d.rebar = ReinforceByRate(form, d.Vrc, services);
    }
    Finishes(form, d);
    return true;
}

std::string Summary(const Ditch& d) {
    std::vector<std::string> lines = SummaryHeadLines(
        {d.Ve, d.Vd, d.Vs, d.Vl, d.Vb, d.Vw, d.Vg, d.Fo, d.Fx, d.rebar.d10, d.rebar.d13});
    AddRetainingSummary(lines, d.front_text, d.Lf, d.back_text, d.Lb);
    lines.push_back(SummaryFinish("天端仕上:", d.top_name, d.Lt));
    lines.push_back(SummaryFinish("表面仕上:", d.inner_name, d.Li));
    lines.push_back(SummaryFinish("表面下地:", d.sub_name, d.Ls));
    lines.insert(lines.end(), 2, std::string());
    return JoinSummary(lines);
}

void WriteHeader(SheetLines& sheet, const TForm1Design& form, vcl::Services& services,
                 const Ditch& d) {
    WriteTitleLines(sheet, form, kDitchKind);
    sheet.Add("延べ数量：" + MetreText(d.in.L) + kM);
    sheet.Add("［拾い条件］");
    sheet.Add("配筋");
    WriteBarArrangementLines(sheet, form, 4);
    WriteConditionLines(sheet, form, services);
    // Drawing labels: total depth, stone, levelling, outer width, bottom slab, wall thickness.
    sheet.Add("");
    sheet.Add("");
    sheet.Add(PadText(form.REdit4.Text()));
    sheet.Add(PadText(form.REdit6.Text()));
    sheet.Add(PadText(form.REdit5.Text()));
    sheet.Add(form.REdit7.Text());
    sheet.Add(form.REdit9.Text());
    sheet.Add(form.REdit8.Text());
}

void WriteSheet(TForm1Design& form, TForm2& form2, vcl::Services& services, const Ditch& d) {
    const DitchInput& in = d.in;
    SheetLines sheet;
    WriteHeader(sheet, form, services, d);
    WriteExcavationLine(sheet, d.Ve);
    // The formula takes the extra widths and the depth from the site helpers again.
    const std::int64_t w1 = RoundTo10(ExtraWidth(form, services, kFront));
    const std::int64_t w2 = RoundTo10(ExtraWidth(form, services, kBack));
    const std::int64_t d1 = RoundTo10(ExcavDepth(form, services, kFront));
    // The printed formula multiplies the full width by the front depth d1.
    WriteSingleDepthFormula(sheet, Add(Add(w1, in.B), w2), d1, in.L);
    // K3 switches the soil lines to imported backfill, in the same way it chose Vd.
    WriteSoilLines(sheet, form.K3.Checked(), {d.Ve, d.Vd, d.Vf, d.Vs, d.Vl, d.Vg}, "ＧＬ下体積");
    WriteStoneAndLevelling(sheet, d.Vs, Factors({d.Bx, in.Ts, in.L}), d.Vl,
                           Factors({d.Bx, in.Tl, in.L}));
    WriteConcreteTotal(sheet, d.Vrc, d.Vb, &d.Vw);
    WriteConcreteLine(sheet, kConcreteBase, d.Vb, Factors({in.B, in.Tb, in.L}));
    // The factors are those of one stem; ×２ in the text accounts for the two stems counted in Vw.
    WriteConcreteLine(sheet, kConcreteStem, d.Vw, Factors({in.W, Sub(in.De, in.Tb), in.L}) + "×２");
    WriteConcreteLine(sheet, kConcreteBelowGl, d.Vg,
                      "[GL以下](" + Factors({in.B, Sub(in.De, in.g), in.L}) + ")");
    WriteFormworkLines(
        sheet, d.Fo, d.Ft, d.Fx,
        "（" + MetreText(in.De) + "×２－" + MetreText(in.Tb) + "）×" + MetreText(in.L) + "×２");
    WriteBarLines(sheet, d.rebar, d.Vrc);
    sheet.Add("");
    WriteRetainingLines(sheet, d.front_text, d.Lf, d.back_text, d.Lb);
    sheet.Add("");
    // The top finish is written only when a name was chosen; its second line shows the length as L
    // × 2, one for each stem top.
    if (!d.top_name.empty()) {
        sheet.Add(FinishLine("天端仕上：", d.top_name, d.Lt, kM) + "[Ｗ " + form.REdit8.Text() +
                  "]");
        sheet.Add("　　　　　　　　　　　　　　 :=" + MetreText(in.L) + "×２");
    }
    // The inner size is the slab width less both stems, by the stem height: B 1000, W 150, De 800
    // and Tb 150 give Ｗ700×Ｈ650.
    sheet.Add(FinishLine("Ｕ字側溝内仕上：", d.inner_name, d.Li, kM) + "　Ｕ型［Ｗ" +
              Dec(Sub(in.B, Mul(2, in.W))) + "×Ｈ" + Dec(Sub(in.De, in.Tb)) + "］");
    if (!d.sub_name.empty())
        sheet.Add(FinishLine("同上下地：", d.sub_name, d.Ls, kM) + "：（仕上げより）");
    // Publishing to form2 happens only here, so a refusal or a stop earlier leaves the previous
    // sheet in place.
    sheet.Publish(form2);
}

}  // namespace
}  // namespace calc

// True only when WriteSheet ran; a refusal or a CalcStop stop returns false.
bool CalcUJS(TForm1Design& form, TForm2& form2, vcl::Services& services) {
    return calc::RunCalculation(form, form2, services, calc::Compute, calc::Summary,
                                calc::WriteSheet);
}
