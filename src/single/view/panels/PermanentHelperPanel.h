#pragma once

#include "core/ui/Panel.h"

namespace lumbrook {

struct HelperVO;

/// Sells a booster that is bought once and kept. It is opened with the booster's Ref<HelperVO>.
class PermanentHelperPanel : public Panel {
protected:
    void createChildren() override;

private:
    bool isLocked() const;
    void onBuy();

    Ref<HelperVO> _helper;
};

} // namespace lumbrook
