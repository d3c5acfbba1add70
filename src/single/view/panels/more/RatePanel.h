#pragma once

#include "core/ui/Panel.h"

namespace lumbrook {

class Group;

/// Asks the player to rate the game, for a bonus.
class RatePanel : public Panel {
public:
    void close(Action onClose = {}) override;

protected:
    void createChildren() override;

private:
    void onRate();

    Ref<Image> _picture;
    Ref<Group> _stars;
    Ref<TextField> _txtBody;
    Ref<Button> _rateButton;
    bool _agreedToRate = false;
};

} // namespace lumbrook
