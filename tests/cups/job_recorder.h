// A printer that hands everything on to another printer and keeps, per job, its title and the
// texts drawn, so a caller can look for them in what the real printer made.
#pragma once

#include <string>
#include <vector>

#include "platform/testing/forwarding_printer.h"

struct RecordedJob {
    std::string title;
    std::vector<std::string> texts;
    bool ended = false;
};

class JobRecorder : public vcl::testing::ForwardingPrinter {
  public:
    using ForwardingPrinter::ForwardingPrinter;

    const std::vector<RecordedJob>& Jobs() const { return jobs_; }

    bool BeginDoc(const std::string& title, std::string& error) override {
        if (!ForwardingPrinter::BeginDoc(title, error)) return false;
        jobs_.push_back({title, {}, false});
        return true;
    }
    void TextOut(int x, int y, const std::string& text) override {
        if (!jobs_.empty() && !text.empty()) jobs_.back().texts.push_back(text);
        ForwardingPrinter::TextOut(x, y, text);
    }
    void EndDoc() override {
        if (!jobs_.empty()) jobs_.back().ended = true;
        ForwardingPrinter::EndDoc();
    }

  private:
    std::vector<RecordedJob> jobs_;
};
