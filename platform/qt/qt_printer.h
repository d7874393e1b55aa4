// The printer of the platform drawn on a QPrinter: device pixels relative to the printable area,
// as the program's page positions expect after subtracting the physical offsets.
#pragma once

#include <QColor>
#include <QFont>
#include <QHash>
#include <QPainter>
#include <QPrinter>
#include <memory>
#include <string>

#include "platform/printer.h"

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

  private:
    // Printing to a file: the first job of a chosen name goes to that name, the next ones to the
    // name with "-2", "-3" ... before ".pdf", so no job overwrites an earlier one of this run.
    void NameTheOutputFile();

    QPrinter& printer_;
    QString chosen_file_;    // the output file the user chose
    QString last_set_file_;  // the name this object last gave the printer
    QHash<QString, int> jobs_to_file_;
    std::unique_ptr<QPainter> painter_;
    QFont font_;
    QColor pen_{Qt::black};
    QColor brush_{Qt::white};
};

}  // namespace vclqt
