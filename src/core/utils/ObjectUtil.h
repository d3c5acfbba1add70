#pragma once

#include "platform/data/Record.h"

#include <string>
#include <typeinfo>

namespace lumbrook {

/// Copies between records and plain objects, and reads loosely typed settings.
class ObjectUtil {
public:
    /// Copies the source's keys onto the target's fields of the same names; keys that name no field are dropped.
    /// Without `overrideExistingValues` only fields whose value counts as false (false, 0, NaN, empty) take the
    /// source's value. A record is always typed: it has no place for a key that it does not declare.
    template <record::Record T>
    static void fromObject(T& target, const Value& source, bool isTargetTyped = true,
                           bool overrideExistingValues = true) {
        (void)isTargetTyped;
        if (source.isNone())
            return;
        if (overrideExistingValues)
            return target.readFields(source);
        target.readFields(keptKeys(toValue(target), source, false, false));
    }

    /// The same onto a plain object, which typed has only the keys that it holds already.
    static void fromObject(Value& target, const Value& source, bool isTargetTyped = true,
                           bool overrideExistingValues = true);

    /// An object of the record's fields, sharing nothing with it.
    template <record::Record T>
    static Value toObject(const T& target, bool isTargetTyped = true) {
        (void)isTargetTyped;
        return toValue(target);
    }
    /// Typed or not, a plain object comes back as a copy of itself; none gives none.
    static Value toObject(const Value& target, bool isTargetTyped = true);

    /// A deep copy; what counts as false gives none. Values copy deeply already, so this is a copy that drops the
    /// false ones.
    static Value cloneObject(const Value& obj);
    template <record::Record T>
    static Value cloneObject(const T& obj) {
        return toValue(obj);
    }

    /// True for none and for a value without members or items.
    static bool isEmptyObject(const Value& obj);

    /// The dynamic class of an object.
    template <class T>
    static const std::type_info& getClass(const T& obj) {
        return typeid(obj);
    }

    /// The wall clock in milliseconds, "-", and a random whole number from 0 to 99,999,998.
    static std::string getGUID();

    /// The value's text, or the default for none and for the empty text.
    static std::string toString(const Value& value, std::string_view defaultValue = "");
    /// Reads "true" and "1", "false" and "0", in any case and of any kind; anything else gives the default.
    static bool toBoolean(const Value& value, bool defaultValue = false);
    /// The decimal number that the value's text begins with; the default for none and for a text that does not begin
    /// with one.
    static double toNumber(const Value& value = Value(), double defaultValue = 0);
    /// The whole number that the value's text begins with, in the radix (0: hexadecimal after a leading "0x", else
    /// decimal), wrapped to 32 bits; the default for none, the empty text and a text that does not begin with a
    /// digit.
    static int toInt(const Value& value, int defaultValue = 0, int radix = 0);

private:
    /// The source's keys that the rules let through onto `current`.
    static Value keptKeys(const Value& current, const Value& source, bool isTargetTyped, bool overrideExistingValues);
};

} // namespace lumbrook
