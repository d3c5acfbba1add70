#pragma once

#include "core/utils/ObjectUtil.h"

namespace lumbrook {

/// The base of a value record that is filled from a plain object. The record lists its fields with RECORD_FIELDS
/// and names itself: `struct LockVO : GenericVO<LockVO> { ... }`.
template <class Self>
struct GenericVO {
    /// Copies the object's keys onto the record's fields; nothing for none.
    void fromObject(const Value& obj) { ObjectUtil::fromObject(self(), obj); }
    /// An object with one key for each field.
    Value toObject() const { return ObjectUtil::toObject(self()); }

    /// A record made from an object.
    static Self from(const Value& obj) {
        Self record{};
        record.fromObject(obj);
        return record;
    }

private:
    Self& self() { return static_cast<Self&>(*this); }
    const Self& self() const { return static_cast<const Self&>(*this); }
};

} // namespace lumbrook
