// TForm2, the print form: the holder of the print inputs and the quantity sheet, and PrintSheet,
// which prints the sheet as one page. Never shown. Both programs hold one.
#pragma once

#include <optional>

#include "platform/application.h"
#include "platform/form.h"
#include "platform/services.h"

// Draws the whole picture stretched into the rectangle (device pixels), OR-ed over what is there;
// a picture that holds no valid image is told ("表示画像がありません") and nothing is drawn.
void PrintBitmap(vcl::Printer& printer, vcl::Services& services, int left, int top, int right,
                 int bottom, const vcl::Picture& picture);

// The program's main window, asked for the structure kind (1, 2 or 3) at each PrintSheet; nullopt
// when the kind is unknown.
class PrintKindSource {
  public:
    virtual ~PrintKindSource() = default;
    virtual std::optional<int> PrintStructureKind() const = 0;
};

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

    // The services (messages, pictures, the printer) and the window that gives the kind. Set by
    // the program block once both exist; PrintSheet needs them.
    void Connect(vcl::Services& services, const PrintKindSource& owner) {
        services_ = &services;
        owner_ = &owner;
    }

    // Prints the quantity sheet as one job of one page with the picture of the structure kind, or
    // shows why not. False when the printer failed (the calling command ends there); a missing
    // picture is told and gives true, so a loop goes on with its next sheet.
    bool PrintSheet();

    vcl::Edit Edit1{this, "Edit1", "500"};    // title of the print job
    vcl::Edit Edit2{this, "Edit2", ""};       // picture folder, without a trailing separator
    vcl::ListBox ListBox1{this, "ListBox1"};  // the quantity sheet
    vcl::Label Label1{this, "Label1", "Data Name"};
    vcl::Label Label2{this, "Label2", "画像ﾃﾞｰﾀDir"};  // shown in the text-sheet printer only

  private:
    vcl::Services* services_ = nullptr;
    const PrintKindSource* owner_ = nullptr;
};
