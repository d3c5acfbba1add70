#pragma once

#include "platform/display/Sprite.h"

#include <map>
#include <string>

namespace lumbrook {

class Button;
class Group;
class HelperToolTip;
class StockBadge;
struct HelperVO;
struct TouchEvent;

/// The row of booster buttons under the board. A tap uses a booster from stock, or offers to buy it.
class HelpersBar : public Sprite {
public:
    /// Rebuilds the buttons for the level in play.
    void updateHelpers();

    /// By booster name, which is also each button's name.
    const std::map<std::string, Ref<Button>, std::less<>>& helpers() const { return _helpers; }

protected:
    void setUp() override;
    void onDispose() override;

private:
    /// The row's gap and the width that each button counts for, from the layout of the screen's shape.
    void layOutRow();
    Ref<Button> createButton(const HelperVO& helper);
    void updateButtons();
    void updateUndoButton();
    void onGrandFinale();
    bool areBoostersUsable() const;
    void onHelper(const std::string& helperName);
    void onHelperTouch(const TouchEvent& event, Button& button);

    Ref<Group> _row;
    Ref<HelperToolTip> _toolTip;
    std::map<std::string, Ref<Button>, std::less<>> _helpers;
    std::map<std::string, Ref<StockBadge>> _badges;
    bool _isFinale = false;
};

} // namespace lumbrook
