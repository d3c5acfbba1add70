#pragma once

#include "core/ui/ViewBuilder.h"

namespace lumbrook {

struct ProductVO;

/// One package in the list of the coin shop. Its button sends ProductEvent::REQUEST_PRODUCT_BUY.
class CurrencyItem : public Sprite {
public:
    /// `index` is the package's place in the catalogue, from 0, and picks its picture. `sale` is the theme, if any.
    CurrencyItem(int index, Ref<ProductVO> product, bool isCoins, std::string sale)
        : _index(index), _product(std::move(product)), _isCoins(isCoins), _sale(std::move(sale)) {}

    /// Greys the row out unless the store lists its package.
    void updateActive();
    /// A greyed row stays disabled.
    void buyEnabled(bool isEnabled);

    /// Null for a package without a bonus.
    Ref<DisplayObject> bonusTab;

protected:
    void setUp() override;

private:
    void createBonus(const ViewBuilder& ui);
    void onBuy();

    int _index;
    Ref<ProductVO> _product;
    bool _isCoins;
    std::string _sale;
    Ref<Button> _buyButton;
};

} // namespace lumbrook
