// A printer for tests: it records every call as a line of text.
#pragma once

#include <string>
#include <vector>

#include "platform/printer.h"

namespace vcl::testing {

class RecordingPrinter : public Printer {
  public:
    int dpi_x = 600;
    int dpi_y = 600;
    int offset_x = 0;
    int offset_y = 0;
    int scale = 100;
    bool fail_begin = false;

    // "begin TITLE", "font NAME POINTS", "pen RRGGBB", "brush RRGGBB", "text X Y TEXT",
    // "rect L T R B", "picture L T R B SOURCE", "end".
    const std::vector<std::string>& Calls() const { return calls_; }
    int Jobs() const { return jobs_; }

    int DpiX() const override { return dpi_x; }
    int DpiY() const override { return dpi_y; }
    int PhysicalOffsetX() const override { return offset_x; }
    int PhysicalOffsetY() const override { return offset_y; }
    int ScalePercent() const override { return scale; }
    bool BeginDoc(const std::string& title, std::string& error) override;
    void SetFont(const std::string& name, int points) override;
    void SetPenColor(std::uint32_t rgb) override;
    void SetBrushColor(std::uint32_t rgb) override;
    void TextOut(int x, int y, const std::string& text) override;
    void Rectangle(int left, int top, int right, int bottom) override;
    void StretchPicture(int left, int top, int right, int bottom, const Picture& picture) override;
    void EndDoc() override;

  private:
    std::vector<std::string> calls_;
    int jobs_ = 0;
};

}  // namespace vcl::testing
