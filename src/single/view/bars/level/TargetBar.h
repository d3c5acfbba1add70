#pragma once

#include "platform/display/Sprite.h"

namespace lumbrook {

/// The score to beat in this attempt.
class TargetBar : public Sprite {
protected:
    void setUp() override;
};

} // namespace lumbrook
