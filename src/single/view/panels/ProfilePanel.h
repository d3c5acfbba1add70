#pragma once

#include "single/view/panels/PlainPanel.h"

namespace lumbrook {

/// The player's profile, asked for by the map's profile button. Phones have that button switched off, so the panel
/// only shows the player and closes.
class ProfilePanel : public PlainPanel {};

} // namespace lumbrook
