/*
 * Builds the screen summary lines as plain strings and joins them into the one message text. The
 * head lines come first, retaining and finish lines can be appended to the same vector, and
 * JoinSummary makes the single text.
 */
#include "calc/screen_summary.h"

#include "calc/number_text.h"

namespace calc {

std::vector<std::string> SummaryHeadLines(const SummaryHead& head) {
    std::vector<std::string> lines;
    lines.reserve(19);
    lines.push_back("根  切  量 ;" + NumText(head.excavation));
    lines.push_back("残 土 処 分;" + NumText(head.disposal));
    lines.push_back("砕       石;" + NumText(head.stone));
    lines.push_back("均 し コ ン;" + NumText(head.levelling));
    lines.push_back("ＲＣ:ﾍﾞ ｰ ｽ;" + NumText(head.base));
    // The base still gets an empty line here, so the head always has eleven lines in fixed
    // positions.
    lines.push_back(head.stem ? "ＲＣ:立上り;" + NumText(*head.stem) : std::string());
    lines.push_back("ＲＣ:残土用;" + NumText(head.below_gl));
    lines.push_back("普 通 型 枠;" + NumText(head.ordinary));
    lines.push_back("打 放 型 枠;" + NumText(head.exposed));
    lines.push_back("異形鉄筋D10;" + NumText(head.d10));
    lines.push_back("異形鉄筋D13;" + NumText(head.d13));
    return lines;
}

void AddRetainingSummary(std::vector<std::string>& lines, const std::string& front_text,
                         std::int64_t front, const std::string& back_text, std::int64_t back) {
    // Both lines are pushed even at 0, showing "   0.00", unlike the sheet, which leaves a zero
    // line out.
    lines.push_back("簡 易 山 止;" + front_text + " : " + NumText(front));
    lines.push_back("            " + back_text + " : " + NumText(back));
}

std::string SummaryFinish(const char* label, const std::string& name, std::int64_t quantity) {
    return label + name + " : " + NumText(quantity);
}

std::string JoinSummary(const std::vector<std::string>& lines) {
    std::string text;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // The separator goes before each line except the first, so an empty vector gives the empty
        // text.
        if (i > 0) text += "\n\r";
        text += lines[i];
    }
    return text;
}

}  // namespace calc
