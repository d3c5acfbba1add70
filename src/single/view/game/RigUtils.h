#pragma once

#include "platform/display/Geometry.h"
#include "platform/runtime/Object.h"

namespace lumbrook {

class Board;

/// The difficulty assistance of one board, which makes it and disposes of it.
class RigUtils : public Object { // UNBUILT
public:
    static inline bool isEasyEnabled = false;

    /// Null while there is no board.
    static RigUtils* instance() { return static_cast<RigUtils*>(_instance.get()); }

    explicit RigUtils(Board&) {}

    void init() {}
    void checkProgress() {}
    /// The colour to deal next, or 0 for no advice.
    int getRandomColor() { return 0; }
    bool checkBubbleCollision(Point) const { return false; }
    bool checkIfUserWasClose(bool = false) { return false; }
    bool isRigEnabled() const { return false; }

protected:
    void setUp() override { _instance = Owner(this); }

private:
    static inline Owner _instance;
};

} // namespace lumbrook
