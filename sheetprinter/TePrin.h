// tovelbra's main window with its handlers: it reads a text output file and prints it sheet by
// sheet through the print form, one page per kind marker.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/services.h"
#include "print/PrnSys_form.h"
#include "sheetprinter/TePrin_form.h"

namespace tovelbra {

inline constexpr const char* kFinishedMessage = "印刷印刷対象データの処理が終了しました";

class TForm1 : public TForm1Design, public PrintKindSource {
  public:
    TForm1(vcl::Application& app, vcl::Services& services);

    // The print form, created after this window by the program block.
    void AttachPrintForm(TForm2& form2) { form2_ = &form2; }
    TForm2& Form2() { return *form2_; }

    void FormActivate();
    void Button1Click();
    void Button2Click();

    // The caption of List1 read as a whole decimal number; nullopt before the first marker.
    std::optional<int> PrintStructureKind() const override;

    // The window sizes of the two states.
    static constexpr int kSmallWidth = 128;
    static constexpr int kSmallHeight = 84;
    static constexpr int kLargeWidth = 321;
    static constexpr int kLargeHeight = 209;

  private:
    // The open dialog's first folder: "仕上拾い" in the user's home when it exists, else the
    // current folder.
    static std::string InitialFolder();
    // Cuts the lines of LB1 into sheets and prints each; false when it stopped on an error.
    bool PrintSheets();
    void Finish();

    vcl::Services& services_;
    TForm2* form2_ = nullptr;
    // The lines of LB1 as the file holds them (CP932 bytes), one for one.
    std::vector<std::string> file_lines_;
};

}  // namespace tovelbra
