#pragma once

#include <array>

#include "core/ui/Panel.h"

namespace lumbrook {

/// Celebrates the camp's latest step: shows the house changing, and offers to share it.
class CampUpgradePanel : public Panel {
public:
    /// The letter that stands for a house level, from 0, in a share.
    static constexpr std::array<std::string_view, 6> LEVEL_IDS = {"-", "a", "b", "c", "d", "e"};

    /// The house that the camp's last step made grow, as a share names it.
    struct UpgradedHouse {
        std::string house;
        int number = 0;       // Its place in the order of growth, from 1.
        int level = 0;        // Its level after the step; for an addition, unused.
        std::string levelId;  // The letter shared with it.
        std::string addition; // The addition's picture, from the first addition on.
    };

    /// What the player's camp level `steps` last brought.
    static UpgradedHouse findUpgradedHouse(int steps);

protected:
    void createChildren() override;

private:
    void createShareButton(const ViewBuilder& ui);
    void createPicture(const ViewBuilder& ui);
    void celebrate(const Ref<DisplayObject>& before, const Ref<DisplayObject>& after);
    void onShare();

    int _steps = 0;
    UpgradedHouse _upgraded;
};

} // namespace lumbrook
