#pragma once

#include "single/view/bars/player/BalanceBar.h"

namespace lumbrook {

class TextField;

/// The lives and the wait for the next one, or the time left of unlimited lives. Unless those run, a tap anywhere on it
/// offers a refill.
class LivesBar : public BalanceBar {
public:
    // Which group shows.
    static constexpr std::string_view NORMAL_STATE = "normal";
    static constexpr std::string_view INFINITE_LIVES_STATE = "infiniteLives";

    /// Empty until the first refresh.
    std::string_view state() const { return _state; }

protected:
    void setUp() override;
    void onDispose() override;

private:
    void onLivesChange();
    void onTick();
    /// Makes the countdown afresh, on top of its group.
    void onResize();

    Ref<Sprite> _normalGroup;
    Ref<Sprite> _unlimitedGroup;
    Ref<TextField> _txtLives;
    Ref<TextField> _txtTimeLeft;
    Ref<TextField> _txtInfiniteLivesTimeLeft;
    std::string_view _state;
};

} // namespace lumbrook
