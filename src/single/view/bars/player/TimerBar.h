#pragma once

#include "platform/display/Sprite.h"

namespace lumbrook {

class TextField;

/// The time left of a treasure hunt or a treasure climb.
class TimerBar : public Sprite {
public:
    /// Takes GameModel::QUEST_TREASURE_HUNT or QUEST_TREASURE_CLIMB.
    explicit TimerBar(int questType) : _questType(questType) {}

protected:
    void setUp() override;

private:
    void onTick();

    int _questType;
    Ref<TextField> _txtTimeLeft;
};

} // namespace lumbrook
