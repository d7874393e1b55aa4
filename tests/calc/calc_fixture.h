// A main window model, a print form and scripted services for running one calculation.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "calc/calc_messages.h"
#include "main/UT_CLDir.h"
#include "pickup_fixture.h"
#include "platform/testing/scripted_services.h"
#include "print/PrnSys_form.h"

namespace calc_test {

// A backfill soil (its menu mark, none for neither), the soil lines from 不用土 処分 on, and the
// screen summary's disposal line.
struct SoilCase {
    const char* name;
    std::vector<std::string> marks;
    std::vector<std::string> lines;
    std::string summary_disposal;
};

// 根切ﾗｲﾝ差異 and the GL difference against the embedment: the texts put in (REdit17 and any
// other), whether 根切ﾗｲﾝ差異 is marked, and the messages (the refusal, or none and a sheet).
struct GroundLevelCase {
    const char* name;
    std::map<std::string, std::string> texts;
    bool marked;
    std::vector<std::string> messages;
};

class CalcFixture : public ::testing::Test {
  protected:
    vcl::Application app;
    TForm1Design form{app};
    TForm2 form2{app};
    vcl::testing::ScriptedServices services;

    const std::vector<std::string>& Sheet() const { return form2.ListBox1.Items(); }
    // The line of the sheet that begins with `prefix`, or "<none>".
    std::string LineStarting(const std::string& prefix) const {
        for (const std::string& line : Sheet())
            if (line.rfind(prefix, 0) == 0) return line;
        return "<none>";
    }
    bool HasLineStarting(const std::string& prefix) const {
        return LineStarting(prefix) != "<none>";
    }
    // The lines from the one that begins with `prefix`, `count` of them.
    std::vector<std::string> LinesFrom(const std::string& prefix, std::size_t count) const {
        const auto& s = Sheet();
        for (std::size_t i = 0; i < s.size(); ++i)
            if (s[i].rfind(prefix, 0) == 0)
                return {s.begin() + i, s.begin() + std::min(s.size(), i + count)};
        return {};
    }
    // The lines of the one message shown (the screen summary), split at LF CR.
    std::vector<std::string> SummaryLines() const {
        std::vector<std::string> lines;
        const std::vector<std::string> messages = services.Messages();
        if (messages.size() != 1) return lines;
        const std::string& text = messages[0];
        std::size_t start = 0;
        for (std::size_t end; (end = text.find("\n\r", start)) != std::string::npos;
             start = end + 2)
            lines.push_back(text.substr(start, end - start));
        lines.push_back(text.substr(start));
        return lines;
    }
    // Runs `run` on `p` with simple earth retaining `retaining` in place of なし and gives the
    // crushed stone and levelling lines.
    template <typename RunPickup>
    std::vector<std::string> BedLines(Pickup p, const std::string& retaining, RunPickup run) {
        std::erase(p.marks, "N8");
        p.marks.push_back(retaining);
        run(p);
        return LinesFrom("砕       石", 2);
    }
    // Runs `run` on `p` with the GL difference of `c`: a refusal leaves the previous sheet, else
    // the sheet is written.
    template <typename RunPickup>
    void ExpectGroundLevelCase(Pickup p, const GroundLevelCase& c, RunPickup run) {
        for (const auto& [k, v] : c.texts) p.texts[k] = v;
        if (c.marked) p.marks.push_back("A1");
        p.marks.push_back("D2");  // no summary either when refused
        form2.ListBox1.SetItems({"previous"});
        run(p);
        if (c.messages.empty()) {
            ASSERT_EQ(services.Messages().size(), 1u);  // the summary
            EXPECT_EQ(services.Messages()[0].rfind("根  切  量 ;", 0), 0u);
            EXPECT_GT(Sheet().size(), 20u);
        } else {
            EXPECT_EQ(services.Messages(), c.messages);
            EXPECT_EQ(Sheet(), std::vector<std::string>{"previous"});
        }
    }
    // Runs `run` on `p` with the backfill soil of `c` (in place of 根切り土使用) and 画面表示, then
    // checks the soil lines and the disposal line of a summary of `summary_lines` lines.
    template <typename RunPickup>
    void ExpectSoil(Pickup p, const SoilCase& c, std::size_t summary_lines, RunPickup run) {
        std::erase(p.marks, "K3");
        p.marks.insert(p.marks.end(), c.marks.begin(), c.marks.end());
        p.marks.push_back("D2");
        run(p);
        EXPECT_EQ(LinesFrom("不用土 処分", c.lines.size()), c.lines);
        const std::vector<std::string> summary = SummaryLines();
        ASSERT_EQ(summary.size(), summary_lines);
        EXPECT_EQ(summary[1], c.summary_disposal);
    }
};

inline std::vector<std::string> Repeat(const std::string& text, std::size_t n) {
    return std::vector<std::string>(n, text);
}

}  // namespace calc_test
