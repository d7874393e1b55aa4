// TForm2, the print form: the holder of the print inputs and the quantity sheet. Never shown.
#pragma once

#include "platform/application.h"
#include "platform/form.h"

class TForm2 : public vcl::Form {
public:
    explicit TForm2(vcl::Application& app) : vcl::Form(app, "Form2") {
        SetCaption("Form2");
        Edit1.SetTabOrder(0);
        Edit2.SetTabOrder(1);
        ListBox1.SetTabOrder(2);
        Edit1.SetBounds({80, 8, 160, 20});
        Edit2.SetBounds({80, 32, 160, 20});
        Label1.SetBounds({8, 10, 70, 16});
        Label2.SetBounds({8, 34, 70, 16});
        ListBox1.SetBounds({8, 60, 400, 300});
        Label2.SetVisible(false);
    }

    vcl::Edit Edit1{this, "Edit1", "500"};       // title of the print job
    vcl::Edit Edit2{this, "Edit2", ""};          // picture folder, without a trailing separator
    vcl::ListBox ListBox1{this, "ListBox1"};     // the quantity sheet
    vcl::Label Label1{this, "Label1", "Data Name"};
    vcl::Label Label2{this, "Label2", "画像ﾃﾞｰﾀDir"};  // shown in the text-sheet printer only
};
