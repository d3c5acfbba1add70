#include "core/utils/ObjectUtil.h"

#include "core/utils/StringUtil.h"

namespace lumbrook {

bool ObjectUtil::toBoolean(const Value& value, bool defaultValue) {
    const std::string text = StringUtil::toLowerCase(value.toText());
    if (text == "true" || text == "1")
        return true;
    return text == "false" || text == "0" ? false : defaultValue;
}

} // namespace lumbrook
