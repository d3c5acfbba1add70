#pragma once

#include "core/ui/Panel.h"

namespace lumbrook {

/// Celebrates catching up with a friend on the map. Opened with a PassedFriendData.
class PassedFriendPanel : public Panel {
protected:
    void createChildren() override;
};

} // namespace lumbrook
