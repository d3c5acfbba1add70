#pragma once

#include "core/ui/Panel.h"

namespace lumbrook {

/// Tells what an update has brought, and pays a reward for it however it is closed.
class UpdatePanel : public Panel {
protected:
    void createChildren() override;

private:
    void createDescription(const ViewBuilder& ui);
    void claim();
};

} // namespace lumbrook
