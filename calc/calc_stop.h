// The early end of a calculation run: a message, and the previous sheet left as it was.
#pragma once

#include <functional>
#include <string>

#include "platform/services.h"

namespace calc {

struct CalcStop {
    std::string message;
};

// Runs the body of a calculation; a CalcStop thrown inside shows its message and ends the run.
void RunStoppable(vcl::Services& services, const std::function<void()>& body);

}  // namespace calc
