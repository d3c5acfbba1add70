#pragma once

#include "platform/display/Geometry.h"
#include "single/model/vos/BubbleTypes.h"
#include "single/model/vos/GridPos.h"

#include <vector>

namespace lumbrook {

/// All it takes to build one object of the board: made from a layout's slot, or from the object itself for an undo.
struct BubbleObject {
    int row = 0;
    int column = 0;
    BubbleTypes::Type type = BubbleTypes::NORMAL_TYPE;
    int color = 0;           // Of this attempt, not as designed.
    std::vector<int> colors; // A half bubble's two, the lower first.
    BubbleTypes::State state;
    bool hasPuzzle = false; // It carries a key.
    int cycleCounter = 0;   // Of a racoon, spawner, protector or closer.
    int eatenBubbles = 0;   // Of a toad.
    double rotation = 0;    // Of a flower.
    int mosquitoCounter = 0;
    int butterflyCounter = 0; // Above 0 while a butterfly sits on it.
    double butterflyRotation = 0;
    // As the bubble was when it was copied.
    bool isMatchable = false;
    bool isProtected = false;
    bool isHanger = false; // A bee or a cage: it holds bubbles up.
    // Marks of the assistance's trial shots on its copy of the board.
    bool isPopped = false;
    bool isExplosionCounted = false;
    int group = 0;                         // The number of the group it is tried in; 0 for none.
    std::vector<GridPos> connectedBubbles; // The cells of a multi-cell item.
    Point posGlobal;

    /// Matchable as a prediction sees it, which looks past locks, butterflies and protection.
    bool isPredictionMatchable() const {
        return state != BubbleTypes::FROZEN_STATE &&
               !BubbleTypes::isAnyOf(type, BubbleTypes::COLLECT_FROG_TYPE, BubbleTypes::COLLECT_HEX_TYPE,
                                     BubbleTypes::COLLECT_RHOMBUS_TYPE, BubbleTypes::WOOD_TYPE) &&
               BubbleTypes::isMatchColor(color);
    }
};

} // namespace lumbrook
