// The quantity calculation of the base foundation (one place).
#pragma once

#include "main/main1_form.h"
#include "platform/services.h"
#include "print/PrnSys_form.h"

// Reads the pick-up from the window, shows the summary when 画面表示 is marked and replaces the
// sheet in form2.ListBox1; a refused pick-up gets its message and leaves the sheet as it was.
// True when the sheet was written.
bool CalcSBs(TForm1Design& form, TForm2& form2, vcl::Services& services);
