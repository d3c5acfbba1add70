#pragma once

#include "platform/display/Sprite.h"
#include "platform/tween/Timer.h"

namespace lumbrook {

class TextField;

/// A developer's display of the frame rate and the number of display objects.
class StatsOverlay : public Sprite {
protected:
    void setUp() override;

private:
    void update();

    Ref<TextField> _text;
    Timer _timer;
    std::int64_t _lastFrame = 0;
};

} // namespace lumbrook
