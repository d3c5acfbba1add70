#pragma once

#include "platform/data/Value.h"

namespace lumbrook {

/// The lives packages of the game data. The lives shop sells the store's lives products, and nothing reads these.
class LifeItem {
public:
    static inline Value LIVES_PACKAGES;
};

} // namespace lumbrook
