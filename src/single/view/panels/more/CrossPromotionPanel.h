#pragma once

#include "core/ui/Panel.h"

namespace lumbrook {

/// Shows one of a slot's recommended games as a picture that leads to its store page. Opened with a CrossPromotionData.
class CrossPromotionPanel : public Panel {
protected:
    void createChildren() override;

private:
    void createArrows(const ViewBuilder& ui);
    void onPicturePressed();

    std::string _slot;
    Ref<Image> _picture;
};

} // namespace lumbrook
