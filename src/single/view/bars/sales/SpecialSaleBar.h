#pragma once

#include "platform/display/Sprite.h"

namespace lumbrook {

/// The map's button for the special deal.
class SpecialSaleBar : public Sprite { // UNBUILT
};

} // namespace lumbrook
