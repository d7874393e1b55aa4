// The frame of the quantity sheet: the lines are gathered while a run goes on and replace the
// print form's sheet whole at its end, so a run that stops early leaves the previous sheet.
#pragma once

#include <string>
#include <vector>

#include "main/main1_form.h"
#include "platform/services.h"
#include "print/PrnSys_form.h"

namespace calc {

// StructureKind digits of the kind marker.
inline constexpr char kWallKind = '1';
inline constexpr char kBaseKind = '2';
inline constexpr char kDitchKind = '3';

class SheetLines {
  public:
    SheetLines() { lines_.reserve(64); }
    void Add(std::string line) { lines_.push_back(std::move(line)); }
    const std::vector<std::string>& Lines() const { return lines_; }
    // Clears the print form's sheet and writes these lines in its place.
    void Publish(TForm2& form2) { form2.ListBox1.SetItems(std::move(lines_)); }

  private:
    std::vector<std::string> lines_;
};

// The property name: the caption's text after its first full-width colon; empty without one.
std::string PropertyName(const std::string& caption);

// Lines 0 and 1: the property and the pick-up. With 連続Text出力 marked, line 0 ends in the kind
// digit after "】" (the kind marker).
void WriteTitleLines(SheetLines& sheet, const TForm1Design& form, char kind_digit);
// The bar arrangement lines of the header: groups 1 to `groups` (2 for the base, 4 otherwise).
void WriteBarArrangementLines(SheetLines& sheet, const TForm1Design& form, int groups);
// Lines 9 to 11: the marked excavation rule, the marked simple earth retaining (an empty line
// when none is marked) and the excavation line against the ground level.
void WriteConditionLines(SheetLines& sheet, const TForm1Design& form, vcl::Services& services);

}  // namespace calc
