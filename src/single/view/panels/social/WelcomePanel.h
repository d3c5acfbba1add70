#pragma once

#include "core/ui/Panel.h"

namespace lumbrook {

class TextField;

/// Invites a guest to connect to the social network, for a bonus.
class WelcomePanel : public Panel {
protected:
    void createChildren() override;

private:
    void onConnect();

    Ref<TextField> _txtBody;
    Ref<Button> _facebookButton;
    Ref<Button> _missOutButton;
};

} // namespace lumbrook
