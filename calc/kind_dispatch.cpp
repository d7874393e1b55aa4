#include "calc/kind_dispatch.h"

#include "calc/CalcSBs.h"
#include "calc/CalcUJS.h"
#include "calc/CalcYoH.h"

void CalculateByKind(TForm1Design& form, TForm2& form2, vcl::Services& services) {
    if (form.B1.Checked())
        CalcSBs(form, form2, services);
    else if (form.U2.Checked())
        CalcUJS(form, form2, services);
    else
        CalcYoH(form, form2, services);
}
