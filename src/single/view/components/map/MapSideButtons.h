#pragma once

#include "platform/display/Sprite.h"

namespace lumbrook {

class Button;
class GiftsNotification;
class Image;

/// The column of feature buttons at the map's left edge, with their timers. It closes up over the buttons that are
/// hidden, and its tab slides it out of the way.
class MapSideButtons : public Sprite {
public:
    /// Shows the buttons of the features that are running; the column closes up at the next refreshButtons().
    void updateButtons();
    /// Closes the column up over the buttons that are hidden, and shows the friends' ladder while online.
    void refreshButtons();
    /// The friends' ladder beside the column, when the map has one.
    void setLadder(const Ref<DisplayObject>& ladder) { _ladder = ladder; }
    /// Null once the tournament is over.
    const Ref<Button>& tourneyButton() const { return _tourneyButton; }
    /// The right edge of the column on the stage, while it is out.
    static double columnRight();
    /// Puts the support and the tab behind the buttons, once the screen is built, and closes up the column.
    void setButtons();

protected:
    void setUp() override;

private:
    void createButtons();
    Ref<Button> addButton(std::string_view feature, Action action);
    void onButtonsToggle();
    void showButtons();
    void hideButtons();

    void updateDailyBonusButton();
    void updateDailyBonus();
    void watchForFreeSpin();
    void offerFreeSpin();
    static std::string keysLabel();
    static std::string dailyBonusLabel();
    void onTick();
    template <class Feature>
    void updateTimer(Ref<Button>& button, const Feature& feature);

    Ref<DisplayObject> _buttonsSupport;
    Ref<Image> _buttonsHideButtonBg;
    Ref<Button> _buttonsHideButton;
    Ref<Button> _moreButton;
    Ref<Button> _dailyBonusButton;
    Ref<Button> _vipLoungeButton;
    Ref<Button> _dailyQuestButton;
    Ref<Button> _treasureHuntButton;
    Ref<Button> _treasureClimbButton;
    Ref<Button> _keysButton;
    Ref<Button> _tourneyButton;
    Ref<GiftsNotification> _freeSpinBadge;
    Weak<DisplayObject> _ladder;
    bool _buttonsHidden = false;
};

} // namespace lumbrook
