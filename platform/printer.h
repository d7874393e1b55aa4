// The printer: one job of pages drawn in device pixels.
#pragma once

#include <cstdint>
#include <string>

#include "picture.h"

namespace vcl {

class Printer {
  public:
    virtual ~Printer() = default;

    // Device values read before a job.
    virtual int DpiX() const = 0;
    virtual int DpiY() const = 0;
    virtual int PhysicalOffsetX() const = 0;  // device pixels
    virtual int PhysicalOffsetY() const = 0;
    virtual int ScalePercent() const = 0;  // 100 unless the device mode sets a scale

    // Begins a job with one page; false (with a reason) when it cannot begin.
    virtual bool BeginDoc(const std::string& title, std::string& error) = 0;
    virtual void SetFont(const std::string& name, int points) = 0;
    virtual void SetPenColor(std::uint32_t rgb) = 0;
    virtual void SetBrushColor(std::uint32_t rgb) = 0;
    // Text with its top-left corner at the pixel, on the brush colour.
    virtual void TextOut(int x, int y, const std::string& text) = 0;
    // Outline with the pen, fill with the brush.
    virtual void Rectangle(int left, int top, int right, int bottom) = 0;
    // The whole picture stretched into the rectangle, OR-ed onto the page.
    virtual void StretchPicture(int left, int top, int right, int bottom,
                                const Picture& picture) = 0;
    // Hands the job to the printer.
    virtual void EndDoc() = 0;
};

}  // namespace vcl
