// The choice of calculation by the structure kind marks as they stand: ベース first, then Ｕ型側溝,
// else the L-type wall.
#pragma once

#include "main/main1_form.h"
#include "platform/services.h"
#include "print/PrnSys_form.h"

// True when the calculation wrote the sheet; false when it refused the pick-up.
bool CalculateByKind(TForm1Design& form, TForm2& form2, vcl::Services& services);
