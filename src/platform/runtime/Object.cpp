/*
 * Disposal and destruction both null the pointer shared with Owner handles, which silences
 * callbacks before onDispose() runs.
 */
#include "platform/runtime/Object.h"

#include "platform/runtime/Runtime.h"

namespace lumbrook {

Object::~Object() {
    if (_presence)
        *_presence = nullptr;
}

void Object::dispose() {
    if (_disposed)
        return;
    _disposed = true;
    if (_presence)
        *_presence = nullptr;

    // This reference carries the object through onDispose(), even when no runtime exists to keep
    // it.
    const Ref<Object> self = weak_from_this().lock();
    keepUntilFrameEnds(self);
    onDispose();
}

Owner::Owner(Object* object) {
    if (!object || object->_disposed)
        return;
    if (!object->_presence)
        object->_presence = std::make_shared<Object*>(object);
    _presence = object->_presence;
}

} // namespace lumbrook
