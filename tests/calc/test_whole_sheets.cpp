// Whole quantity sheets: each case under tests/data/calc is a pick-up typed into the main window
// (NAME.input), the sheet worked out by hand (NAME.sheet.txt, UTF-8; NAME.sheet.cp932, the same
// sheet as CP932 bytes with CR LF, as a text output holds it) and the messages the run shows
// (NAME.messages.txt; no file means no message). The calculation of the structure kind runs on the
// window and its sheet, its bytes and its messages must match exactly.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "calc/CalcSBs.h"
#include "calc/CalcUJS.h"
#include "calc/CalcYoH.h"
#include "main/main1.h"
#include "platform/codec.h"
#include "platform/testing/scripted_services.h"
#include "print/PrnSys_form.h"

namespace {

namespace fs = std::filesystem;

fs::path CaseDir() { return fs::path(MIRVAK_TEST_DATA_DIR) / "calc"; }

std::string ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// The lines of an LF-ended UTF-8 file (a last line without LF counts as well).
std::vector<std::string> ReadLines(const fs::path& path) {
    std::vector<std::string> lines;
    const std::string text = ReadBytes(path);
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

// NAME.messages.txt: each message begins with a line "#message"; its lines follow, and the
// message text is those lines joined by the program's line break LF CR.
std::vector<std::string> ReadMessages(const fs::path& path) {
    std::vector<std::string> messages;
    if (!fs::exists(path)) return messages;
    bool first_line = false;
    for (const std::string& line : ReadLines(path)) {
        if (line == "#message") {
            messages.emplace_back();
            first_line = true;
            continue;
        }
        if (messages.empty()) {
            ADD_FAILURE() << path << ": text before the first #message line";
            messages.emplace_back();
        }
        if (!first_line) messages.back() += "\n\r";
        messages.back() += line;
        first_line = false;
    }
    return messages;
}

// NAME.input: "control=value" lines; "#" begins a comment line.
std::vector<std::pair<std::string, std::string>> ReadInput(const fs::path& path) {
    std::vector<std::pair<std::string, std::string>> entries;
    for (const std::string& line : ReadLines(path)) {
        if (line.empty() || line[0] == '#') continue;
        const std::size_t eq = line.find('=');
        if (eq == std::string::npos) {
            ADD_FAILURE() << path << ": no '=' in line: " << line;
            continue;
        }
        entries.emplace_back(line.substr(0, eq), line.substr(eq + 1));
    }
    return entries;
}

// Puts a pick-up into the window: every menu mark is cleared first; then the marks and the check
// boxes of the case are set (a check box runs its click handler, which may refill other fields),
// then the texts, item indexes and captions.
void FillWindow(TForm1& form, const std::vector<std::pair<std::string, std::string>>& entries) {
    vcl::ForEachMenuItem(form.MainMenu(), [](vcl::MenuItem& item) {
        if (item.Kind() == vcl::MenuKind::Check) item.SetChecked(false);
    });
    for (const auto& [name, value] : entries) {
        if (vcl::MenuItem* item = form.FindMenuItem(name)) item->SetChecked(value == "1");
    }
    for (const auto& [name, value] : entries) {
        if (auto* box = dynamic_cast<vcl::CheckBox*>(form.FindControl(name))) {
            box->SetChecked(value == "1");
        }
    }
    for (const auto& [name, value] : entries) {
        if (name == "Caption") {
            form.SetCaption(value);
            continue;
        }
        if (form.FindMenuItem(name)) continue;
        vcl::Control* control = form.FindControl(name);
        if (control == nullptr) {
            ADD_FAILURE() << "no control or menu item named " << name;
        } else if (auto* edit = dynamic_cast<vcl::Edit*>(control)) {
            edit->SetText(value);
        } else if (auto* combo = dynamic_cast<vcl::ComboBox*>(control)) {
            combo->SetText(value);
        } else if (auto* radio = dynamic_cast<vcl::RadioGroup*>(control)) {
            radio->SetItemIndex(std::stoi(value));
        } else if (auto* label = dynamic_cast<vcl::Label*>(control)) {
            label->SetCaption(value);
        } else if (!dynamic_cast<vcl::CheckBox*>(control)) {
            ADD_FAILURE() << "control " << name << " cannot take a value";
        }
    }
}

// The calculation of the structure kind the marks choose.
void RunCalculation(TForm1& form) {
    if (form.B1.Checked()) {
        CalcSBs(form, form.Form2(), form.Services());
    } else if (form.U2.Checked()) {
        CalcUJS(form, form.Form2(), form.Services());
    } else {
        CalcYoH(form, form.Form2(), form.Services());
    }
}

std::string SheetBytes(const std::vector<std::string>& lines) {
    std::string bytes;
    for (const std::string& line : lines) bytes += vcl::EncodeCp932(line) + "\r\n";
    return bytes;
}

// Where two byte strings first differ, as the line number and byte offset inside that line.
std::string FirstByteDifference(const std::string& expected, const std::string& actual) {
    const std::size_t n = std::min(expected.size(), actual.size());
    std::size_t i = 0;
    while (i < n && expected[i] == actual[i]) ++i;
    const std::size_t line =
        static_cast<std::size_t>(std::count(expected.begin(), expected.begin() + i, '\n'));
    const std::size_t line_start = expected.rfind('\n', i == 0 ? 0 : i - 1);
    const std::size_t column = line_start == std::string::npos || i == 0 ? i : i - line_start - 1;
    std::ostringstream out;
    out << "first differing byte at offset " << i << " (line " << line << ", byte " << column
        << " of the line); sizes expected " << expected.size() << ", actual " << actual.size();
    return out.str();
}

std::vector<std::string> CaseNames() {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(CaseDir())) {
        if (entry.path().extension() == ".input") names.push_back(entry.path().stem().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

class WholeSheet : public ::testing::TestWithParam<std::string> {
  protected:
    fs::path File(const std::string& suffix) const { return CaseDir() / (GetParam() + suffix); }
};

TEST_P(WholeSheet, ExpectedFilesAreConsistent) {
    const std::vector<std::string> expected = ReadLines(File(".sheet.txt"));
    ASSERT_FALSE(expected.empty()) << File(".sheet.txt") << " is missing or empty";
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(vcl::DecodeCp932(vcl::EncodeCp932(expected[i])), expected[i])
            << "expected line " << i << " holds a character CP932 cannot hold: " << expected[i];
    }
    const std::string bytes = ReadBytes(File(".sheet.cp932"));
    const std::string encoded = SheetBytes(expected);
    EXPECT_TRUE(encoded == bytes)
        << "the UTF-8 sheet encoded to CP932 differs from the CP932 sheet file: "
        << FirstByteDifference(bytes, encoded);
}

TEST_P(WholeSheet, CalculationWritesTheSheetWorkedOutByHand) {
    vcl::Application app;
    TForm2 f2(app);
    vcl::testing::ScriptedServices s;
    TForm1 f1(app, f2, s, MainSettings{});
    FillWindow(f1, ReadInput(File(".input")));
    s.ClearEvents();

    RunCalculation(f1);

    const std::vector<std::string> expected = ReadLines(File(".sheet.txt"));
    const std::vector<std::string>& actual = f2.ListBox1.Items();
    const std::size_t common = std::min(expected.size(), actual.size());
    for (std::size_t i = 0; i < common; ++i) {
        if (expected[i] != actual[i]) {
            ADD_FAILURE() << "first differing sheet line " << i << "\n  expected: [" << expected[i]
                          << "]\n  actual:   [" << actual[i] << "]";
            break;
        }
    }
    EXPECT_EQ(actual.size(), expected.size()) << "number of sheet lines";
    if (actual.size() > expected.size()) {
        ADD_FAILURE() << "first extra line " << expected.size() << ": [" << actual[expected.size()]
                      << "]";
    } else if (actual.size() < expected.size()) {
        ADD_FAILURE() << "first missing line " << actual.size() << ": [" << expected[actual.size()]
                      << "]";
    }

    const std::string expected_bytes = ReadBytes(File(".sheet.cp932"));
    const std::string actual_bytes = SheetBytes(actual);
    EXPECT_TRUE(actual_bytes == expected_bytes)
        << "CP932 bytes of the sheet differ: " << FirstByteDifference(expected_bytes, actual_bytes);

    const std::vector<std::string> expected_messages = ReadMessages(File(".messages.txt"));
    const std::vector<std::string> actual_messages = s.Messages();
    EXPECT_EQ(actual_messages.size(), expected_messages.size()) << "number of messages";
    for (std::size_t i = 0; i < std::min(actual_messages.size(), expected_messages.size()); ++i) {
        EXPECT_EQ(actual_messages[i], expected_messages[i]) << "message " << i;
    }
    EXPECT_EQ(s.Events().size(), actual_messages.size())
        << "the run asked something besides messages";
}

INSTANTIATE_TEST_SUITE_P(HandWorked, WholeSheet, ::testing::ValuesIn(CaseNames()),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                             return info.param;
                         });

}  // namespace
