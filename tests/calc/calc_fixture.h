// A main window model, a print form and scripted services for running one calculation.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "calc/calc_messages.h"
#include "main/UT_CLDir.h"
#include "pickup_fixture.h"
#include "platform/testing/scripted_services.h"
#include "print/PrnSys_form.h"

namespace calc_test {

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
};

inline std::vector<std::string> Repeat(const std::string& text, std::size_t n) {
    return std::vector<std::string>(n, text);
}

}  // namespace calc_test
