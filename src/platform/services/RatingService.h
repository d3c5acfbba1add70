#pragma once

#include "platform/runtime/Object.h"

#include <string>

namespace lumbrook {

/// The store's own prompt for a rating. It never tells what the player chose.
class RatingService : public Object {
public:
    /// The game's id in the store that the prompt rates it in; empty on a platform without one.
    std::string applicationId;

    virtual void requestRating() = 0;
};

} // namespace lumbrook
