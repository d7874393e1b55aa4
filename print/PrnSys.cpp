#include "print/PrnSys_form.h"

bool TForm2::PrintSheet() { return true; }
