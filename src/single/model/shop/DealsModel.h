#pragma once

#include "platform/data/Record.h"
#include "platform/runtime/Object.h"

namespace lumbrook {

/// The progressive sale: an offer that the server prepares and the game starts for a player who is stuck and short of
/// coins. This holds the server's terms; the running countdown belongs to ProfileModel.
class DealsModel : public Object {
public:
    /// The sale may run. The server's terms set it, and buying the sale clears it.
    static inline bool PROGRESSIVE_SALE_ENABLED = true;

    /// Takes the server's terms. Its remaining time replaces the running countdown.
    void loadProgressiveSaleData(const Value& data);
    /// Asks the server for its present terms.
    void getProgressiveSale();
    void notifyProgressiveSaleShow(const std::string& saleId);
    /// Forgets the terms, until the server sends new ones.
    void disableProgressiveSale();

    /// The package on sale; empty while the sale is off.
    const std::string& progressiveSaleId() const { return _terms.saleId; }
    /// In seconds.
    int progressiveSaleInitCooldown() const;
    /// Whether the sale may start now.
    bool areConditionsMet() const;

protected:
    void setUp() override;

private:
    struct Conditions {
        std::optional<double> currency_balance; // The most coins that the player may have.
        std::optional<double> level_fails;
        RECORD_FIELDS(currency_balance, level_fails)
    };
    struct Terms {
        bool statusFlag = false;
        std::string saleId;
        int progressiveSaleCooldown = 0; // Seconds left of a sale that is running.
        int defaultClientCooldown = 0;   // The length of one that the game starts.
        bool forceSaleFlag = false;
        Conditions realtimeConditions;
        RECORD_FIELDS(statusFlag, saleId, progressiveSaleCooldown, defaultClientCooldown, forceSaleFlag,
                      realtimeConditions)
    };

    void onEnable();

    Terms _terms;
};

} // namespace lumbrook
