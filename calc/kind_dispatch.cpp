/*
 * Passes the form, the print form and the services to one calculation, and returns its result
 * unchanged.
 */
#include "calc/kind_dispatch.h"

#include "calc/CalcSBs.h"
#include "calc/CalcUJS.h"
#include "calc/CalcYoH.h"

bool CalculateByKind(TForm1Design& form, TForm2& form2, vcl::Services& services) {
    if (form.B1.Checked()) return CalcSBs(form, form2, services);
    if (form.U2.Checked()) return CalcUJS(form, form2, services);
    return CalcYoH(form, form2, services);
}
