#include "sheetprinter/TePrin_form.h"

namespace tovelbra {

// Button1 fits the small window of the first state (128 x 84); the list and Button2 fill the
// large one (321 x 209).
TForm1Design::TForm1Design(vcl::Application& app) : vcl::Form(app, "Form1") {
    SetCaption("Tovelbra");
    SetFont({"ＭＳ Ｐゴシック", 12, false, 0x000000});
    SetClientSize(kDesignWidth, kDesignHeight);

    Button1.SetBounds({8, 8, 105, 25});
    Button1.SetTabOrder(0);
    LB1.SetBounds({8, 8, 305, 154});
    LB1.SetTabOrder(1);
    LB1.SetVisible(false);
    Button2.SetBounds({208, 172, 105, 25});
    Button2.SetTabOrder(2);
    Button2.SetVisible(false);
    List1.SetBounds({8, 178, 40, 16});
    List1.SetVisible(false);
}

}  // namespace tovelbra
