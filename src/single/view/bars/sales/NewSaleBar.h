#pragma once

#include "platform/display/Sprite.h"

namespace lumbrook {

/// The map's button for the offer for new players.
class NewSaleBar : public Sprite { // UNBUILT
};

} // namespace lumbrook
