#pragma once

#include "platform/display/Sprite.h"

#include <string>

namespace lumbrook {

class TextField;
struct HelperVO;

/// The disc in a booster button's corner: the stock, or a plus sign when the booster has to be bought first.
class StockBadge : public Sprite {
public:
    /// Its parts are the entries "checkmarkBackground", "txtAmount" and "addIcon" under the key.
    explicit StockBadge(std::string layoutKey) : _layoutKey(std::move(layoutKey)) {}

    /// A locked booster cannot be bought, so without stock it has no badge. A picked one shows only the disc, under the
    /// check mark of its button.
    void update(const HelperVO& helper, bool isLocked, bool isPicked = false);

protected:
    void setUp() override;

private:
    std::string _layoutKey;
    Ref<TextField> _txtAmount;
    Ref<DisplayObject> _addIcon;
};

} // namespace lumbrook
