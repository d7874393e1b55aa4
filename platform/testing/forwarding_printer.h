// A printer for tests that hands every call on to another printer: a test printer derives from it
// and overrides only the calls it looks at.
#pragma once

#include <cstdint>
#include <string>

#include "platform/printer.h"

namespace vcl::testing {

class ForwardingPrinter : public Printer {
  public:
    // `inner` must outlive this printer; it is only used once a call comes.
    explicit ForwardingPrinter(Printer& inner) : inner_(inner) {}

    int DpiX() const override { return inner_.DpiX(); }
    int DpiY() const override { return inner_.DpiY(); }
    int PhysicalOffsetX() const override { return inner_.PhysicalOffsetX(); }
    int PhysicalOffsetY() const override { return inner_.PhysicalOffsetY(); }
    int ScalePercent() const override { return inner_.ScalePercent(); }
    bool BeginDoc(const std::string& title, std::string& error) override {
        return inner_.BeginDoc(title, error);
    }
    void SetFont(const std::string& name, int points) override { inner_.SetFont(name, points); }
    void SetPenColor(std::uint32_t rgb) override { inner_.SetPenColor(rgb); }
    void SetBrushColor(std::uint32_t rgb) override { inner_.SetBrushColor(rgb); }
    void TextOut(int x, int y, const std::string& text) override { inner_.TextOut(x, y, text); }
    void Rectangle(int left, int top, int right, int bottom) override {
        inner_.Rectangle(left, top, right, bottom);
    }
    void StretchPicture(int left, int top, int right, int bottom, const Picture& picture) override {
        inner_.StretchPicture(left, top, right, bottom, picture);
    }
    void EndDoc() override { inner_.EndDoc(); }

  private:
    Printer& inner_;
};

}  // namespace vcl::testing
