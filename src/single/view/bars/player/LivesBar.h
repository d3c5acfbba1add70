#pragma once

#include "single/view/bars/player/BalanceBar.h"

namespace lumbrook {

class TextField;

/// The lives and the wait for the next one, or the time left of unlimited lives. Unless those run, a tap anywhere on it
/// offers a refill.
class LivesBar : public BalanceBar {
protected:
    void setUp() override;
    void onDispose() override;

private:
    void onLivesChange();
    void onTick();

    Ref<Sprite> _normalGroup;
    Ref<Sprite> _unlimitedGroup;
    Ref<TextField> _txtLives;
    Ref<TextField> _txtTimeLeft;
    Ref<TextField> _txtInfiniteLivesTimeLeft;
};

} // namespace lumbrook
