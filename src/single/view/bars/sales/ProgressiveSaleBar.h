#pragma once

#include "single/view/bars/sales/SaleBar.h"

namespace lumbrook {

/// The map's button for the progressive sale, shown while its countdown runs and, from its first update or tick on,
/// the device is online. It sends Event::CHANGE when it comes or goes.
class ProgressiveSaleBar : public SaleBar {
protected:
    void setUp() override;

private:
    void onSaleUpdated();
    void onTick();

    Ref<TextField> _txtTimer;
};

} // namespace lumbrook
