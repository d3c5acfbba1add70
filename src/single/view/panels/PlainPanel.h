#pragma once

#include "core/ui/Panel.h"

namespace lumbrook {

/// A frame that says one thing and closes, for the pop-up ids that phones have no use for. It takes its title, its
/// words and its picture from its id; the profile shows the player instead.
class PlainPanel : public Panel {
protected:
    void createChildren() override;

private:
    void createProfile(const ViewBuilder& ui);
};

} // namespace lumbrook
