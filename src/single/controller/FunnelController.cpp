#include "single/controller/FunnelController.h"

#include "single/controller/Context.h"
#include "single/controller/SetupMap.h"
#include "single/controller/StatsController.h"

namespace lumbrook {

bool FunnelController::funnel(std::string_view step, bool sendOnce) {
    const bool isNewcomer = SetupMap::FIRST_SESSION || SetupMap::FIRST_RUN;
    const bool isNeverSent = step == "cloudsHide" || step == "cloudsRemoved";
    // The launch asks for its steps before the context exists, and its statistics cannot be reached then.
    if (!isNewcomer || !Context::hasInstance() || isNeverSent || sentOnce.contains(step))
        return false;
    Context::statsController().funnelStat(step, "startup");
    if (sendOnce)
        sentOnce.emplace(step);
    return false;
}

} // namespace lumbrook
