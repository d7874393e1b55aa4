/*
 * Turns each printer call into one line of text in calls_, in the formats the header lists, so a
 * test can compare a whole print job as a sequence of strings. BeginDoc can be made to fail
 * through fail_begin, and a failed begin records nothing.
 */
#include "platform/testing/recording_printer.h"

#include <cstdio>

namespace vcl::testing {

namespace {

// Masks off the top byte, so only the low 24 bits show, as six uppercase hex digits: 0x12ABCDEF
// gives "ABCDEF" and 255 gives "0000FF"; eight chars hold the six digits and the terminator.
std::string Hex(std::uint32_t rgb) {
    char buf[8];
    std::snprintf(buf, sizeof buf, "%06X", rgb & 0xFFFFFFu);
    return buf;
}

std::string Box(int l, int t, int r, int b) {
    return std::to_string(l) + " " + std::to_string(t) + " " + std::to_string(r) + " " +
           std::to_string(b);
}

}  // namespace

// A refused start counts no job and records no begin line, so Jobs() and Calls() reflect only jobs
// that started.
bool RecordingPrinter::BeginDoc(const std::string& title, std::string& error) {
    if (fail_begin) {
        error = "プリンタが見つかりません";
        return false;
    }
    ++jobs_;
    calls_.push_back("begin " + title);
    return true;
}

void RecordingPrinter::SetFont(const std::string& name, int points) {
    calls_.push_back("font " + name + " " + std::to_string(points));
}

void RecordingPrinter::SetPenColor(std::uint32_t rgb) { calls_.push_back("pen " + Hex(rgb)); }

void RecordingPrinter::SetBrushColor(std::uint32_t rgb) { calls_.push_back("brush " + Hex(rgb)); }

void RecordingPrinter::TextOut(int x, int y, const std::string& text) {
    calls_.push_back("text " + std::to_string(x) + " " + std::to_string(y) + " " + text);
}

void RecordingPrinter::Rectangle(int left, int top, int right, int bottom) {
    calls_.push_back("rect " + Box(left, top, right, bottom));
}

void RecordingPrinter::StretchPicture(int left, int top, int right, int bottom,
                                      const Picture& picture) {
    calls_.push_back("picture " + Box(left, top, right, bottom) + " " + picture.source);
}

void RecordingPrinter::EndDoc() { calls_.push_back("end"); }

}  // namespace vcl::testing
