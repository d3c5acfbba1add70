#pragma once

#include "core/ui/Panel.h"

namespace lumbrook {

struct HelperEvent;

/// Offers lives: a refill for coins when none is left, else the social login, and an advert. Opened with a
/// LevelStartData, it goes on to that level's start panel after a refill.
class AddLivesPanel : public Panel {
public:
    void close(Action onClose = {}) override;

protected:
    void createChildren() override;

private:
    void createRefill(const ViewBuilder& ui);
    void createConnectButton(const ViewBuilder& ui);
    void onBuy();
    void onRefillActivated();
    void onFacebook();
};

} // namespace lumbrook
