/*
 * Loads and stores the player's record in two passes, the declared fields first and then the
 * per-level data.
 */
#include "single/model/vos/UserVO.h"

namespace lumbrook {

UserVO::UserVO(const Value& source) {
    readFields(source);
    processLevelsData(source);
}

Value UserVO::toObject() const {
    // The timestamps start as an empty object, so the key is there before either pass writes.
    Value object = Value::object({{"levelAttemptTimestamps", Value::object()}});
    writeFields(object);
    writeLevelsData(object);
    return object;
}

} // namespace lumbrook
