// The screen summary of a calculation (shown when 画面表示 is marked): one message whose lines are
// joined by LF CR.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace calc {

// The eleven lines the three summaries begin with; the stem line is empty for the base.
struct SummaryHead {
    std::int64_t excavation = 0;
    std::int64_t disposal = 0;
    std::int64_t stone = 0;
    std::int64_t levelling = 0;
    std::int64_t base = 0;
    std::optional<std::int64_t> stem;
    std::int64_t below_gl = 0;
    std::int64_t ordinary = 0;
    std::int64_t exposed = 0;
    std::int64_t d10 = 0;
    std::int64_t d13 = 0;
};

std::vector<std::string> SummaryHeadLines(const SummaryHead& head);
// The two simple earth retaining lines.
void AddRetainingSummary(std::vector<std::string>& lines, const std::string& front_text,
                         std::int64_t front, const std::string& back_text, std::int64_t back);
// "label" name " : " NumText(quantity).
std::string SummaryFinish(const char* label, const std::string& name, std::int64_t quantity);
// The lines joined by LF CR, nothing after the last.
std::string JoinSummary(const std::vector<std::string>& lines);

}  // namespace calc
