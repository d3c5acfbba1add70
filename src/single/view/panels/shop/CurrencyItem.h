#pragma once

#include "core/ui/ViewBuilder.h"

namespace lumbrook {

struct ProductVO;

/// One package in the list of the coin shop. Its button sends ProductEvent::REQUEST_PRODUCT_BUY.
class CurrencyItem : public Sprite {
public:
    /// `index` is the package's place in the catalogue, from 0, and picks its picture. `currency` is "coins" for the
    /// coin packages and anything else for cash. `sale` is the theme, if any.
    CurrencyItem(int index, Ref<ProductVO> product, std::string currency, std::string sale = {})
        : _index(index), _product(std::move(product)), _currency(std::move(currency)), _sale(std::move(sale)) {}

    /// False greys the row out and disables its button; true makes it opaque and enables it.
    void active(bool isActive);
    /// Greys the row out unless the store lists its package.
    void updateActive();
    /// A greyed row stays disabled.
    void buyEnabled(bool isEnabled);

    /// Null for a package without a bonus.
    Ref<DisplayObject> bonusTab;

    const Ref<ProductVO>& product() const { return _product; }
    const std::string& currency() const { return _currency; }

protected:
    void setUp() override;

private:
    void createBonus(const ViewBuilder& ui);
    void onBuy();

    int _index;
    Ref<ProductVO> _product;
    std::string _currency;
    std::string _sale;
    Ref<Button> _buyButton;
};

} // namespace lumbrook
