// The printer of the platform drawn on a QPrinter: device pixels relative to the printable area,
// as the program's page positions expect after subtracting the physical offsets.
#pragma once

#include <QColor>
#include <QFont>
#include <QPainter>
#include <QPrinter>
#include <memory>
#include <string>

#include "platform/printer.h"
#include "platform/qt/output_file_names.h"

namespace vclqt {

class QtPrinter : public vcl::Printer {
  public:
    // `printer` outlives this object (the services own it).
    explicit QtPrinter(QPrinter& printer);
    ~QtPrinter() override;

    int DpiX() const override;
    int DpiY() const override;
    int PhysicalOffsetX() const override;
    int PhysicalOffsetY() const override;
    int ScalePercent() const override { return 100; }

    bool BeginDoc(const std::string& title, std::string& error) override;
    void SetFont(const std::string& name, int points) override;
    void SetPenColor(std::uint32_t rgb) override;
    void SetBrushColor(std::uint32_t rgb) override;
    void TextOut(int x, int y, const std::string& text) override;
    void Rectangle(int left, int top, int right, int bottom) override;
    void StretchPicture(int left, int top, int right, int bottom,
                        const vcl::Picture& picture) override;
    void EndDoc() override;

    bool Printing() const { return painter_ != nullptr; }

    // Printing to a file, before a setup dialog: the printer's file name becomes the file the
    // next job writes unless another one is chosen, one that does not exist yet.
    void ProposeOutputFile();

  private:
    QPrinter& printer_;
    OutputFileNames files_;
    std::unique_ptr<QPainter> painter_;
    QFont font_;
    QColor pen_{Qt::black};
    QColor brush_{Qt::white};
};

}  // namespace vclqt
