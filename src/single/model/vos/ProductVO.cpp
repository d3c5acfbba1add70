#include "single/model/vos/ProductVO.h"

#include "core/utils/StringUtil.h"

namespace lumbrook {

ProductVO::ProductVO(const Value& package, std::string_view panelType)
    : id(package["id"].toText()), platformId(package["platformId"].toText()), type(panelType),
      locale(package["locale"] ? package["locale"].toText() : "product_" + id),
      award(fromValue<ProductAward>(package["award"])), priceCut(package["priceCut"].toInt()),
      defaultPriceDisplay(package["defaultPrice"].toText()) {
    updatePrice(package["price"].toText());
}

void ProductVO::updatePrice(std::string priceText) {
    priceDisplay = std::move(priceText);
    price = StringUtil::extractAmount(priceDisplay);
    currency = StringUtil::extractCurrency(priceDisplay);
}

std::string ProductVO::cutOffPriceDisplay() const {
    if (!defaultPriceDisplay.empty())
        return defaultPriceDisplay;
    const std::string amount = numberToText(cutOffPrice());
    return StringUtil::isCurrencyBeforeAmount(priceDisplay) ? currency + amount : amount + currency;
}

} // namespace lumbrook
