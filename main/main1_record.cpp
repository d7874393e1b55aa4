#include "main/main1.h"

// Not built yet: these handlers do nothing.

void TForm1::ListOutPut() {}
void TForm1::ListInput() {}
void TForm1::SelectProperty() {}
