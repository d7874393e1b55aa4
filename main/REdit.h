// TREdit: the right-aligned edit box of the number fields.
#pragma once

#include "platform/controls.h"

class TREdit : public vcl::Edit {
  public:
    TREdit(vcl::Form* owner, std::string name) : vcl::Edit(owner, std::move(name)) {
        SetText(Name());
        SetRightAligned(true);
    }
};
