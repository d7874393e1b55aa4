/*
 * Runs a calculation body and shows the message of any CalcStop it throws.
 */
#include "calc/calc_stop.h"

namespace calc {

void RunStoppable(vcl::Services& services, const std::function<void()>& body) {
    try {
        body();
    } catch (const CalcStop& stop) {
        services.ShowMessage(stop.message);
    }
}

}  // namespace calc
