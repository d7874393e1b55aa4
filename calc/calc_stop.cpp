#include "calc/calc_stop.h"

namespace calc {

bool RunStoppable(vcl::Services& services, const std::function<void()>& body) {
    try {
        body();
        return true;
    } catch (const CalcStop& stop) {
        services.ShowMessage(stop.message);
        return false;
    }
}

}  // namespace calc
