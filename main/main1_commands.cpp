#include "main/main1.h"

// Not built yet: these handlers do nothing.

void TForm1::D1Click() {}
void TForm1::T1Click() {}
void TForm1::Print1Click() {}
void TForm1::A2Click() {}
void TForm1::E1Click() {}
