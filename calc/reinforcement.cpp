/*
 * Works out the bar weight in hundredths of a tonne, either from a bar object's per-size kilograms
 * or from one rate. It then writes the matching sheet lines. ReinforceByBars or ReinforceByRate
 * fills a Reinforcement, which WriteBarLines reads back. by_bars picks the bar or the rate
 * wording, and per_place picks the unit and whether the concrete is quoted. StripBarObject
 * prepares the object that ReinforceByBars runs; Calc runs before any weight is read.
 */
#include "calc/reinforcement.h"

#include "calc/calc_messages.h"
#include "calc/checked_math.h"
#include "calc/number_text.h"
#include "main/UT_CLDir.h"

namespace calc {

namespace {

// The mode whose weights are kilograms for the whole place rather than per m3 of concrete.
constexpr int kBaseMode = 2;
constexpr std::int64_t kFixedRate = 70;

// Whole kilograms (per m3 of concrete, or for the place) to hundredths of a tonne.
std::int64_t BarTonnes(const Reinforcement& r, std::int64_t kg, std::int64_t concrete) {
    // Per place: 1234 kg / 10 = 123.4, rounded to 123 (1.23 t). Per m3: concrete 250 (2.50 m3) ×
    // 80 kg / 1000 = 20 (0.20 t).
    return r.per_place ? RoundedQuotient(kg, 10) : Tonnes(concrete, kg);
}

}  // namespace

TSR_CL_L StripBarObject(const TForm1Design& form, vcl::Services& services, std::int64_t width,
                        std::int64_t base_thick, std::int64_t wall_thick,
                        std::int64_t wall_height) {
    TSR_CL_L bars;
    bars.Width = width;
    bars.BaseThick = base_thick;
    bars.WallThick = wall_thick;
    bars.WallHeight = wall_height;
    bars.MainPitch = MmRound(form.REdit12.Text(), services);
    bars.DistPitch = MmRound(form.REdit14.Text(), services);
    bars.VertPitch = MmRound(form.REdit13.Text(), services);
    bars.HorizPitch = MmRound(form.REdit15.Text(), services);
    bars.MainSize = form.RG_BL.ItemIndex();
    bars.DistSize = form.RG_HL.ItemIndex();
    bars.VertSize = form.RG_TL.ItemIndex();
    bars.HorizSize = form.RG_YL.ItemIndex();
    bars.BaseDouble = form.CheckBox5.Checked();
    bars.WallDouble = form.CheckBox6.Checked();
    bars.Length = 1000;
    return bars;
}

Reinforcement ReinforceByBars(TSR_CL_L& bars, int mode, std::int64_t concrete,
                              vcl::Services& services) {
    bars.Calc(mode, services);
    Reinforcement r;
    r.by_bars = true;
    r.per_place = mode == kBaseMode;
    r.weight_d10 = bars.WeightD10;
    r.weight_d13 = bars.WeightD13;
    r.d10 = BarTonnes(r, r.weight_d10, concrete);
    r.d13 = BarTonnes(r, r.weight_d13, concrete);
    // The D13 figure is 0 both when its weight is 0 and when it rounds down. The weights are
    // summed before converting, so rounding happens once. Example: weights 60 and 3 on concrete
    // 100 give 6.3, which rounds to 6, and the D13 figure stays 0.
    if (r.d13 == 0) {
        services.ShowMessage(kD13MergeNotice);
        r.d10 = BarTonnes(r, Add(r.weight_d10, r.weight_d13), concrete);
    }
    return r;
}

Reinforcement ReinforceByRate(const TForm1Design& form, std::int64_t concrete,
                              vcl::Services& services) {
    Reinforcement r;
    r.rate_text = form.REdit18.Text();
    std::int64_t rate = kFixedRate;
    if (r.rate_text.empty()) {
        services.ShowMessage(kFixedRateNotice);
    } else {
        std::int32_t read = 0;
        // The rate is read as a 32-bit whole number and widened. An empty text never reaches this
        // parse.
        if (!ParseWholeNumber(r.rate_text, read)) throw CalcStop{kRateNotWholeStop};
        rate = read;
    }
    // The rate path fills only the D10 figure; the D13 figure and both weights stay 0.
    r.d10 = Tonnes(concrete, rate);
    return r;
}

void WriteBarLines(SheetLines& sheet, const Reinforcement& r, std::int64_t concrete) {
    if (!r.by_bars) {
        // The empty text quotes the same 70 that ReinforceByRate used.
        const std::string rate = r.rate_text.empty() ? std::to_string(kFixedRate) : r.rate_text;
        sheet.Add("異形鉄筋D10,13：" + NumText(r.d10) + "（ｔ）" + "　 :=ＲＣ全量×" + rate +
                  "㎏／ｍ3　[D10,D13合算]");
        return;
    }
    const char* unit = r.per_place ? "㎏／ヶ所" : "㎏／ｍ3";
    // A wall or ditch multiplies its concrete by kg per m3; the base's figure is the kilograms of
    // the place itself, so its lines quote no concrete to multiply.
    const std::string quote =
        r.per_place ? std::string("　 :=") : "　 :=ＲＣ全量[" + NumText(concrete) + "]×";
    if (r.d13 > 0) {
        // The D10 line is dropped when its figure rounds to 0, leaving the D13 line alone.
        if (r.d10 > 0)
            sheet.Add("異形鉄筋D10：" + NumText(r.d10) + "（ｔ）" + quote + Dec(r.weight_d10) +
                      unit);
        sheet.Add("異形鉄筋D13：" + NumText(r.d13) + "（ｔ）" + quote + Dec(r.weight_d13) + unit);
        return;
    }
    // No D13 figure: one combined line in place of the D10 line, with the summed rate.
    sheet.Add("異形鉄筋D10+D13：" + NumText(r.d10) + "（ｔ）" + quote +
              Dec(Add(r.weight_d10, r.weight_d13)) + unit);
}

}  // namespace calc
