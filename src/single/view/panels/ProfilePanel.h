#pragma once

#include "core/ui/Panel.h"

namespace lumbrook {

/// The player's profile. Its button on the map is switched off, so it is only a frame that closes.
class ProfilePanel : public Panel {
protected:
    void createChildren() override;
};

} // namespace lumbrook
