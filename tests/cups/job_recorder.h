// A printer that hands everything on to another printer and keeps, per job, its title and the
// texts drawn, so a caller can look for them in what the real printer made.
#pragma once

#include <string>
#include <vector>

#include "platform/printer.h"

struct RecordedJob {
    std::string title;
    std::vector<std::string> texts;
    bool ended = false;
};

class JobRecorder : public vcl::Printer {
  public:
    explicit JobRecorder(vcl::Printer& inner) : inner_(inner) {}

    const std::vector<RecordedJob>& Jobs() const { return jobs_; }

    int DpiX() const override { return inner_.DpiX(); }
    int DpiY() const override { return inner_.DpiY(); }
    int PhysicalOffsetX() const override { return inner_.PhysicalOffsetX(); }
    int PhysicalOffsetY() const override { return inner_.PhysicalOffsetY(); }
    int ScalePercent() const override { return inner_.ScalePercent(); }

    bool BeginDoc(const std::string& title, std::string& error) override {
        if (!inner_.BeginDoc(title, error)) return false;
        jobs_.push_back({title, {}, false});
        return true;
    }
    void SetFont(const std::string& name, int points) override { inner_.SetFont(name, points); }
    void SetPenColor(std::uint32_t rgb) override { inner_.SetPenColor(rgb); }
    void SetBrushColor(std::uint32_t rgb) override { inner_.SetBrushColor(rgb); }
    void TextOut(int x, int y, const std::string& text) override {
        if (!jobs_.empty() && !text.empty()) jobs_.back().texts.push_back(text);
        inner_.TextOut(x, y, text);
    }
    void Rectangle(int left, int top, int right, int bottom) override {
        inner_.Rectangle(left, top, right, bottom);
    }
    void StretchPicture(int left, int top, int right, int bottom,
                        const vcl::Picture& picture) override {
        inner_.StretchPicture(left, top, right, bottom, picture);
    }
    void EndDoc() override {
        if (!jobs_.empty()) jobs_.back().ended = true;
        inner_.EndDoc();
    }

  private:
    vcl::Printer& inner_;
    std::vector<RecordedJob> jobs_;
};
