#include "main/main1_form.h"

// Positions and sizes of the main window's controls, in pixels.
void TForm1Design::DeclareBounds() {
    SetClientSize(640, 480);
    int y = 8;
    for (vcl::Control* c : Controls()) {
        c->SetBounds({8, y, 120, 20});
        y += 4;
    }
}
