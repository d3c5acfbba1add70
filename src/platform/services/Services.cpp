/*
 * Keeps one set for the whole process, created on first call.
 */
#include "platform/services/Services.h"

namespace lumbrook {

Services& services() {
    static Services instance;
    return instance;
}

} // namespace lumbrook
