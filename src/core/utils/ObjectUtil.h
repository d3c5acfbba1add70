#pragma once

#include "platform/data/Record.h"

namespace lumbrook {

/// Copies between records and plain objects, and reads loosely typed settings. To clone a Value, copy it.
class ObjectUtil {
public:
    /// Overwrites the fields that the source has keys for.
    template <record::Record T>
    static void fromObject(T& target, const Value& source) {
        target.readFields(source);
    }

    template <record::Record T>
    static Value toObject(const T& record) {
        return toValue(record);
    }

    /// Reads "true" and "1", "false" and "0", in any case and of any kind; anything else gives the default.
    static bool toBoolean(const Value& value, bool defaultValue = false);
};

} // namespace lumbrook
