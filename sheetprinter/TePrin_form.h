// TePrin's main window as designed: tovelbra's own TForm1 (not mirvak's window of that name) and
// its controls. The open dialog and the printer setup dialog are the modal services.
#pragma once

#include "platform/application.h"
#include "platform/form.h"

namespace tovelbra {

class TForm1Design : public vcl::Form {
  public:
    explicit TForm1Design(vcl::Application& app);

    static constexpr int kDesignWidth = 321;
    static constexpr int kDesignHeight = 209;

    vcl::Button Button1{this, "Button1", "TextFile読込"};  // chooses and reads the file
    vcl::ListBox LB1{this, "LB1"};                         // the lines of the file
    vcl::Button Button2{this, "Button2", "印刷開始"};      // prints
    vcl::Label List1{this, "List1", "List1"};  // the structure kind as text, once a marker set it
};

}  // namespace tovelbra
