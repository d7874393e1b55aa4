// The course every calculation takes: compute, show the summary when 画面表示 is marked, write the
// sheet. A refusal or a stop on the way leaves the previous sheet as it was.
#pragma once

#include <string>

#include "calc/calc_stop.h"
#include "main/main1_form.h"
#include "platform/services.h"
#include "print/PrnSys_form.h"

namespace calc {

// True when the sheet was written; false when the pick-up was refused or the run stopped.
template <typename Quantities>
bool RunCalculation(TForm1Design& form, TForm2& form2, vcl::Services& services,
                    bool (*compute)(TForm1Design&, vcl::Services&, Quantities&),
                    std::string (*summary)(const Quantities&),
                    void (*write)(TForm1Design&, TForm2&, vcl::Services&, const Quantities&)) {
    bool written = false;
    RunStoppable(services, [&] {
        Quantities q;
        if (!compute(form, services, q)) return;
        if (form.D2.Checked()) services.ShowMessage(summary(q));
        write(form, form2, services, q);
        written = true;
    });
    return written;
}

}  // namespace calc
