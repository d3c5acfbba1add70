/*
 * Turns a server package into a product and derives amount, currency and sign position from one
 * price text. The constructor parses the server's price first, and a later updatePrice() replaces
 * the current values but not the originals.
 */
#include "single/model/vos/ProductVO.h"

#include "core/utils/StringUtil.h"

namespace lumbrook {

// The fallback key can use id because id is declared, and so initialised, before locale: "pack1"
// gives "product_pack1".
ProductVO::ProductVO(const Value& package, std::string_view panelType)
    : id(package["id"].toText()), platformId(package["platformId"].toText()), iOSId(package["iOSId"].toText()),
      androidId(package["androidId"].toText()), amazonId(package["amazonId"].toText()),
      fbEnabled(package["fb"].toBool()), type(panelType),
      locale(package["locale"] ? package["locale"].toText() : "product_" + id), tag(package["tag"].toText()),
      specialSale(package["specialSale"].toText()), award(fromValue<ProductAward>(package["award"])),
      priceCut(package["priceCut"].toInt()), defaultPriceDisplay(package["defaultPrice"].toText()) {
    updatePrice(package["price"].toText());
    // This copies what updatePrice() has just parsed, so it must follow that call.
    if (!priceDisplay.empty()) {
        originalPrice = price;
        originalCurrency = currency;
    }
}

void ProductVO::updatePrice(std::string priceText) {
    priceDisplay = std::move(priceText);
    price = StringUtil::extractAmount(priceDisplay);
    currency = StringUtil::extractCurrency(priceDisplay);
    currencyCode = StringUtil::getCurrencyCode(currency);
    isCurrencyBeforePrice = StringUtil::isCurrencyBeforeAmount(priceDisplay);
}

std::string ProductVO::cutOffPriceDisplay() const {
    if (!defaultPriceDisplay.empty())
        return defaultPriceDisplay;
    // Without a ready text, the sign goes on the side where the current price text has it.
    const std::string amount = numberToText(cutOffPrice());
    return isCurrencyBeforePrice ? currency + amount : amount + currency;
}

} // namespace lumbrook
