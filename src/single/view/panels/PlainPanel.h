#pragma once

#include "core/ui/Panel.h"

namespace lumbrook {

/// A frame that only closes, for the pop-up ids that phones have no use for. It takes its title from its id.
class PlainPanel : public Panel {
protected:
    void createChildren() override;
};

} // namespace lumbrook
