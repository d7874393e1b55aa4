// A print-kind source for the print tests: the kind it gives is set by the test, none when empty.
#pragma once

#include <optional>

#include "print/PrnSys_form.h"

class FixedKind : public PrintKindSource {
  public:
    std::optional<int> kind = 1;
    std::optional<int> PrintStructureKind() const override { return kind; }
};
