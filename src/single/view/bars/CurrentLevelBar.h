#pragma once

#include "platform/display/Sprite.h"

namespace lumbrook {

class TextField;

/// The number of the level being played.
class CurrentLevelBar : public Sprite {
public:
    void updateText(int level);

protected:
    void setUp() override;

private:
    Ref<TextField> _txtLevel;
};

} // namespace lumbrook
