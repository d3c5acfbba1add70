#pragma once

#include "platform/display/Sprite.h"

namespace lumbrook {

/// The map's button for the progressive sale.
class ProgressiveSaleBar : public Sprite { // UNBUILT
};

} // namespace lumbrook
