#pragma once

#include "core/ui/Panel.h"
#include "single/model/vos/DailyBonusPanelData.h"

namespace lumbrook {

class Slots;
struct JackpotPrize;
struct PayTableEntry;

/// The slot machine, for the day's free spin, the daily quest's spins or the keys' prize. It shows and grants each
/// prize that the server draws; once its free spins are spent it sells spins, in the jackpot view where there is one.
class DailyBonusPanel : public Panel {
public:
    // The kinds of machine, as DailyBonusModel has them.
    static constexpr int TYPE_DAILY = 1;
    static constexpr int TYPE_QUEST = 2;
    static constexpr int TYPE_KEYS = 3;

    /// The machine sells its spins in the jackpot view.
    bool isJackpotView() const;

protected:
    void createChildren() override;

private:
    void createShareButton(const ViewBuilder& ui);
    /// A layout may leave the close button out.
    void setCloseEnabled(bool isEnabled);
    void showCountdown();
    /// The close button and the header are hidden while a quest or keys spin waits, unless the game is offline.
    void showClosing(bool shown);
    void onSpinStarted();
    void onSpinEnded();
    void onSpinFailed();
    void showPrize(const PayTableEntry& entry);
    void keepForSharing(int amount, std::string category, std::string name);
    void onPrepareCloseButton();
    void onSwitchToJackpotView();
    void onShare();
    /// Shows what a jackpot paid, and keeps the game's copy of it once the player takes it.
    void awardPrizes(const JackpotPrize& jackpot);

    int _slotType = TYPE_DAILY;
    DailyBonusPanelData _data;
    Ref<Slots> _slots;
    Ref<TextField> _lblTotalBonus;
    Ref<TextField> _txtTotalBonus;
    Ref<TextField> _txtGoodLuck;
    Ref<TextField> _txtTimer;
    Ref<Button> _shareButton;
    bool _switchesToJackpot = false;
    // The last prize, as a share tells of it.
    int _bonusAmount = 0;
    std::string _bonusCategory; // "currency", "booster" or "jackpot".
    std::string _bonusName;     // "coins" or the booster's name.
};

} // namespace lumbrook
