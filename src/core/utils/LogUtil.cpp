#include "core/utils/LogUtil.h"

#include "core/service/ServiceCaller.h"
#include "core/utils/DisplayUtil.h"
#include "platform/data/Json.h"

#include <algorithm>

namespace lumbrook {

void LogUtil::logRemotely(const Value& report, const std::string& userId) {
    const std::string text = json::write(report);
    const auto isInText = [&](const std::string& filter) { return text.find(filter) != text.npos; };
    if (!REMOTE_LOGGING || std::ranges::any_of(REMOTE_ERRORS_FILTER, isInText))
        return;
    ServiceCaller::call(REMOTE_LOGGING_ENDPOINT, {}, {},
                        Value::object({{"log", text}, {"userId", userId}, {"platform", DisplayUtil::getPlatform()}}));
}

} // namespace lumbrook
