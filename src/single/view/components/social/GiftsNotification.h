#pragma once

#include "platform/display/Sprite.h"

namespace lumbrook {

/// A badge with the number of gifts that are waiting.
class GiftsNotification : public Sprite { // UNBUILT
};

} // namespace lumbrook
