#pragma once

#include "core/ui/Alert.h"

namespace lumbrook {

struct HelperVO;

/// An alert over a paused level, which either lets play go on or ends the attempt.
class LevelAlert : public Alert {
protected:
    /// Closes the alert. Play goes on once it has gone.
    void resumeLevel();
    /// The same for a board that had come to a halt.
    void restartBoard();
    void endLevel(std::string_view ending);

    /// Shows what the player owns of the currency that a booster costs.
    static void createBalance(const ViewBuilder& ui, const HelperVO& helper);
};

} // namespace lumbrook
