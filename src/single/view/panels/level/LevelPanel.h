#pragma once

#include "core/ui/Panel.h"

namespace lumbrook {

class HighScores;
struct PanelEvent;

/// What the panels before and after a level share. They hang from the top of the stage and leave its foot to the
/// friends' scores; they show the level's picture and, unless it is a quest's, its stars.
class LevelPanel : public Panel {
public:
    /// Where the panel would have rested, fitted and centred, before its first opening moved it to its offset.
    double centredY() const { return _centredY; }

protected:
    struct Heading {
        int levelNo = 0;
        bool isQuest = false;
        int questType = 0;
        std::string titleKey;    // For a level of the map.
        std::string pictureMood; // "Start", "Complete" or "Failed".
        int stars = 0;
    };

    /// Builds the shared parts. The title and the friends' strip are placed by entries under `layoutKey`, for which
    /// it returns a builder.
    ViewBuilder createHeading(std::string layoutKey, const Heading& heading, Action onClose = {});
    /// The tag of a hard level, over everything else of the panel; nothing for a quest step or another level.
    void addHardTag(const Heading& heading);
    void onPlaced() override;
    void onResize() override { onPlaced(); }
    /// At the first opening: the panel rests at its offset below the stage's top rather than centred, and its slide
    /// starts lower by as much as the centred panel lay below the top.
    void onPanelStartOpening(const PanelEvent& event);

private:
    Ref<HighScores> _highScores;
    double _centredY = 0; // Where the panel would have rested, fitted and centred.
};

} // namespace lumbrook
