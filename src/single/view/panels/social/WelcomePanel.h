#pragma once

#include "core/ui/Panel.h"

namespace lumbrook {

/// Invites a guest to connect to the social network, for a bonus.
class WelcomePanel : public Panel {
protected:
    void createChildren() override;

private:
    void onConnect();
};

} // namespace lumbrook
