/*
 * Writes the header rows of the quantity sheet from the form: the property and pick-up titles, the
 * bar arrangements and the conditions. Each function appends to a SheetLines, so the calls must
 * come in the order the rows are to print.
 */
#include "calc/sheet_writer.h"

#include <initializer_list>
#include <string>

#include "calc/number_text.h"
#include "main/UT_CLDir.h"

namespace calc {

namespace {

constexpr const char* kFullWidthColon = "：";

// The text of the first marked item of a condition group, or the empty text.
struct Choice {
    const vcl::MenuItem* item;
    const char* text;
};

// The first checked item wins; when none is checked the row is the empty text, and the line is
// still written.
std::string FirstMarked(std::initializer_list<Choice> choices) {
    for (const Choice& c : choices)
        if (c.item->Checked()) return c.text;
    return {};
}

}  // namespace

std::string PropertyName(const std::string& caption) {
    const std::size_t colon = caption.find(kFullWidthColon);
    if (colon == std::string::npos) return {};
    // The colon is skipped by its byte length, so a multi-byte colon is passed over whole. For
    // example, "A：B" gives "B".
    return caption.substr(colon + std::char_traits<char>::length(kFullWidthColon));
}

void WriteTitleLines(SheetLines& sheet, const TForm1Design& form, char kind_digit) {
    std::string property = "【物件名：" + PropertyName(form.Caption()) + "】";
    // The digit goes right after "】", with nothing between.
    if (form.Q1.Checked()) property += kind_digit;
    sheet.Add(std::move(property));
    sheet.Add("《" + form.ComboBox1.Text() + "》");
}

void WriteBarArrangementLines(SheetLines& sheet, const TForm1Design& form, int groups) {
    static constexpr const char* kLabels[] = {
        " 　ベ ース　主　筋：",
        "　　　　　　配力筋：",
        "　　立上り　縦　筋：",
        "　　　　　　横　筋：",
    };
    // Capping at 4 keeps kLabels in range. A value of `groups` at 0 or below writes no lines.
    for (int kind = 1; kind <= groups && kind <= 4; ++kind)
        sheet.Add(kLabels[kind - 1] + BarText(form, kind));
}

void WriteConditionLines(SheetLines& sheet, const TForm1Design& form, vcl::Services& services) {
    sheet.Add(FirstMarked({{&form.S1, "根切要項：積算基準による"},
                           {&form.Y1, "根切要項：余幅500のみ"},
                           {&form.N6061, "根切要項：余幅500＋60度勾配"},
                           {&form.N4541, "根切要項：余幅500＋45度勾配"}}));
    sheet.Add(FirstMarked({{&form.N8, "簡易山止：なし"},
                           {&form.H1, "簡易山止：左側に"},
                           {&form.U1, "簡易山止：右側に"},
                           {&form.R2, "簡易山止：両側に"}}));
    // Without A1 an empty line still takes the row, so the rows below keep their places.
    if (!form.A1.Checked()) {
        sheet.Add("");
        return;
    }
    const std::int64_t d = MmRound(form.REdit17.Text(), services);
    // Above 0, the text is printed as typed after the minus. Otherwise the rounded value is
    // negated: "-300" gives "ＧＬ＋300", and 0 gives "ＧＬ＋0".
    if (d > 0)
        sheet.Add("根切りライン => ＧＬ－" + form.REdit17.Text());
    else
        sheet.Add("根切りライン => ＧＬ＋" + Dec(-d));
}

}  // namespace calc
