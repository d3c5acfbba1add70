#pragma once

#include "platform/runtime/Object.h"

namespace lumbrook {

/// The store's own prompt for a rating. It never tells what the player chose.
class RatingService : public Object {
public:
    virtual void requestRating() = 0;
};

} // namespace lumbrook
