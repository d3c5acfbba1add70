#pragma once

#include "platform/data/Value.h"
#include "platform/display/Sprite.h"

#include <string>
#include <vector>

namespace lumbrook {

class BoosterToolTip;
class Button;
class StockBadge;
struct HelperVO;
struct TouchEvent;

/// The row of boosters that can be taken into a level. A pick buys the booster when none is owned, but takes none from
/// stock: that happens when the level starts. The picks are remembered from one level to the next.
///
/// Each button is named after its booster, and its advert button after the advert's placement.
class BoostersSelector : public Sprite {
public:
    static inline bool AUTO_SELECT_BOOSTERS = true;
    /// For each place in the row, the [x, y] offset and the scale of its booster's icon. Each selector reads it anew.
    static inline Value BOOSTERS_OFFSETS;

    static void clearSelectedBoosters() { _selectedBoosters.clear(); }

    explicit BoostersSelector(int levelNo) : _levelNo(levelNo) {}

    /// The picks that this level's mode allows, oldest first.
    std::vector<std::string> selectedBoosters() const;

protected:
    void setUp() override;

private:
    struct Slot {
        Ref<HelperVO> helper;
        Ref<Button> button;
        Ref<StockBadge> badge;
        Ref<DisplayObject> checkMark;
        Ref<Button> advertButton; // Null when there are no adverts for it.
    };

    void createButton(Slot& slot, std::size_t index);
    void createAdvertButton(Slot& slot);
    void applyMemory();
    static void setMarker(const Slot& slot, bool selected);
    static void showOwnership(const Slot& slot);

    void onBooster(const Slot& slot);
    static bool onBoosterSelect(const Slot& slot);
    void onBoosterTouch(const TouchEvent& event, Button& button);

    void onBuyByAdv(const Slot& slot);
    void onAdShown();
    void onAdDismissed();
    void updateAdvFreeButtons();

    static inline std::vector<std::string> _selectedBoosters;

    int _levelNo;
    std::vector<Slot> _slots; // Filled once: callbacks hold on to its elements.
    Ref<BoosterToolTip> _toolTip;
    std::string _advertBooster; // Whose advert is awaited.
};

} // namespace lumbrook
