#pragma once

#include "platform/runtime/Object.h"
#include "single/model/vos/ProductVO.h"

namespace lumbrook {

class StoreBilling;
struct ProductEvent;

/// The catalogue of what is sold for real money, and the door to buying it.
///
/// The server names the packages and the store says which of them it sells, and at what price. A purchase ends in
/// ProductEvent::PAYMENT_SUCCESS or PAYMENT_FAILED. This model hears the first before anybody else and hands over the
/// goods, so that they also arrive when the panel that sold them is gone.
class ProductsModel : public Object {
public:
    using Products = std::vector<Ref<ProductVO>>;

    static constexpr const char* COINS_PANEL_TYPE = "coinsPanel";
    static constexpr const char* CASH_PANEL_TYPE = "cashPanel";
    static constexpr const char* LIVES_PANEL_TYPE = "livesPanel";
    static constexpr const char* SPECIAL_OFFER_TYPE = "specialOffer";
    static constexpr const char* PROGRESSIVE_PANEL_TYPE = "progressivePanel";
    static constexpr const char* DEALS_PANEL_TYPE = "dealsPanel";
    static constexpr const char* VIP_LOUNGE_PANEL_TYPE = "vipLoungePanel";

    // The seasonal themes that a panel type can wear.
    static constexpr const char* SALE_VALENTINES = "valentines";
    static constexpr const char* SALE_THANKSGIVING = "thanksgiving";
    static constexpr const char* SALE_SPRING = "spring";
    static constexpr const char* SALE_GENERAL = "general";
    static constexpr const char* SALE_PATRICK = "patrick";
    static constexpr const char* SALE_HALLOWEEN = "halloween";
    static constexpr const char* SALE_XMAS = "xmas";
    static constexpr const char* SALE_EASTER = "easter";
    /// Under this theme the new-player offer is sold once.
    static constexpr const char* SALE_NEW_BUYER_DEAL = "newBuyerDeal";
    static constexpr int VIP_SECONDS = 30 * 86400;

    /// Whether a coin purchase may be followed by a special deal.
    static inline bool DEAL_ENABLED = false;

    /// Takes the init answer's "products", unless the store has already confirmed the present ones.
    void loadProducts(const Value& data);
    /// Takes the ids of the orders whose goods are part of the player's state as it was just loaded.
    void loadCreditedOrders(const Value& orderIds);

    const Products& products() const { return _products; }
    bool hasProducts() const { return !_products.empty(); }
    Products getProductsByType(std::string_view type) const;
    Products coinsProducts() const { return getProductsByType(COINS_PANEL_TYPE); }
    Products cashProducts() const { return getProductsByType(CASH_PANEL_TYPE); }
    Products livesProducts() const { return getProductsByType(LIVES_PANEL_TYPE); }
    Products specialOfferProducts() const { return getProductsByType(SPECIAL_OFFER_TYPE); }
    bool hasActiveProducts(std::string_view type) const;
    // Null when there is none.
    Ref<ProductVO> getFirstProduct(std::string_view type) const;
    Ref<ProductVO> getProductById(std::string_view id) const;
    Ref<ProductVO> getProductByPlatformId(std::string_view platformId) const;
    Ref<ProductVO> getDealByTrigger(std::string_view trigger) const;

    /// The sale theme of a panel; empty without one.
    std::string getSale(std::string_view type) const;
    void setSale(std::string type, std::string theme) { _sales[std::move(type)] = std::move(theme); }

    bool paymentsServiceReady() const;
    bool productsLoaded() const;
    bool productsPending() const;
    /// Starts the store of this device's platform, once; there is none elsewhere.
    void startPaymentsProvider();
    /// Asks the store for its list, unless that is here or on its way.
    void loadMobileProducts();
    void purchaseProduct(std::string_view id);
    /// Where an attribution service would hear of the steps that lead to a purchase; there is none.
    void trackEvent(std::string_view /*eventName*/, const Value& /*data*/ = {}) const {}

    /// Where a marketing tracker would hear of a verified purchase, with the server's answer.
    void trackPurchase(const Ref<ProductVO>& product, const Value& purchaseData) const;

protected:
    void setUp() override;
    void onDispose() override;

private:
    int originalAwardOf(const ProductVO& deal) const;
    void onPaymentSuccess(const ProductEvent& event);
    void deliverOffer(ProductVO& product) const;

    Products _products;
    std::map<std::string, std::string, std::less<>> _sales;
    Ref<StoreBilling> _billing;
};

} // namespace lumbrook
