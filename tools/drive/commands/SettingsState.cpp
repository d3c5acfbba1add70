/*
 * Answers the `settings` key with the locale and whether music and sounds are on, or with an empty
 * value as long as there is no config.
 */
#include "core/managers/LangManager.h"
#include "drive/Registry.h"
#include "single/controller/Context.h"
#include "single/controller/SoundsMap.h"

namespace lumbrook::drive {

namespace {

const StateKey SETTINGS("settings", [](Driver&) {
    if (!Context::config())
        return Value();
    return Value::object({{"locale", Context::langManager().locale()},
                          {"music", Context::soundsMap().musicActive()},
                          {"sounds", Context::soundsMap().soundsActive()}});
});

} // namespace

} // namespace lumbrook::drive
