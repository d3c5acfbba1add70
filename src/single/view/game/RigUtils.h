#pragma once

#include "platform/runtime/Object.h"

namespace lumbrook {

/// The difficulty assistance of one board.
class RigUtils : public Object { // UNBUILT
public:
    static inline bool isEasyEnabled = false;

    /// Null while there is no board.
    static RigUtils* instance() { return nullptr; }

    bool isRigEnabled() const { return false; }
};

} // namespace lumbrook
