#pragma once

#include "platform/data/Record.h"

namespace lumbrook {

/// What a package gives.
struct ProductAward {
    struct Booster {
        std::string helper;
        int amount = 0;
        RECORD_FIELDS(helper, amount)
    };

    int coins = 0;
    int cash = 0;
    Value lives;      // One of LivesModel's packages. The server grants them.
    int interval = 0; // How many hours or days of unlimited lives.
    std::vector<Booster> helpers;
    std::string trigger; // For a special deal: the coin package whose purchase starts it.
    RECORD_FIELDS(coins, cash, lives, interval, helpers, trigger)
};

/// A package that is sold for real money.
struct ProductVO {
    /// The panel type of the special deals.
    static constexpr const char* SPECIAL_SALE_TYPE = "dealsPanel";

    /// Reads one entry of the init answer's "packages".
    ProductVO(const Value& package, std::string_view panelType);

    /// Takes a price as a store would show it, and works out its amount and currency.
    void updatePrice(std::string priceText);
    /// The price before the cut.
    double cutOffPrice() const { return price * (1 + priceCut / 100.0); }
    std::string cutOffPriceDisplay() const;

    std::string id;
    std::string platformId; // The store's id for it.
    // Each store's own id, kept as the server sends it; the store is only ever asked by platformId.
    std::string iOSId;
    std::string androidId;
    std::string amazonId;
    bool fbEnabled = false;
    std::string type;   // Which panel sells it.
    std::string locale; // The key of its description.
    std::string tag;
    std::string specialSale;
    ProductAward award;
    int originalAward = 0; // For a special deal: the coins that its price would buy otherwise.
    int priceCut = 0;      // A percentage.
    bool active = false;   // The store lists it.
    bool owned = false;    // Android: the store holds a purchase of it that is not consumed yet.

    std::string priceDisplay;
    std::string defaultPriceDisplay; // Shown as the former price, when there is one.
    double price = 0;
    std::string currency;
    std::string currencyCode; // ISO for the signs that have one, else the currency itself.
    bool isCurrencyBeforePrice = true;
    // The amount and currency of the server's own price text, which the store's does not replace. Unset when the
    // server sent none.
    std::optional<double> originalPrice;
    std::optional<std::string> originalCurrency;
    std::string skuDetails;                // No store here describes its products further.
    std::optional<std::string> campaignId; // No campaign sells a package here.
};

} // namespace lumbrook
