#pragma once

#include "core/ui/Panel.h"
#include "single/model/vos/LockVO.h"

namespace lumbrook {

/// Offers to open the map's gate now, for coins and with its boosters. It takes the gate's LockVO, and closes by itself
/// when the wait is over.
class UnlockPanel : public Panel {
protected:
    void createChildren() override;

private:
    void createBoosters(const ViewBuilder& ui, const Ref<DisplayObject>& holder);
    void updateTimer();
    void onPay();

    LockVO _lock;
    Ref<TextField> _txtTimer;
};

} // namespace lumbrook
