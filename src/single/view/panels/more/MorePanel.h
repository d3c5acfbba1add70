#pragma once

#include "core/ui/Panel.h"

namespace lumbrook {

/// The map's menu: gifts, the story, the camp and other games.
class MorePanel : public Panel {
protected:
    void createChildren() override;

private:
    Ref<Button> addEntry(const ViewBuilder& ui, std::string_view element, std::string_view id,
                         std::string_view toolTipKey, bool (*go)());
};

} // namespace lumbrook
