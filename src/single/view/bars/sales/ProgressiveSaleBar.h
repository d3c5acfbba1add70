#pragma once

#include "single/view/bars/sales/SaleBar.h"

namespace lumbrook {

/// The map's button for the progressive sale, shown while its countdown runs and the device is online. It sends
/// Event::CHANGE when it comes or goes.
class ProgressiveSaleBar : public SaleBar {
protected:
    void setUp() override;

private:
    void update();

    Ref<TextField> _txtTimer;
};

} // namespace lumbrook
