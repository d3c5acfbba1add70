/*
 * Shows the standings and walks through the prize at the end of a run: ON_REWARD turns the
 * continue button into a claim button, onClaim fixes the reward list and plays the chest, and
 * onChestOpened hands the list to a RewardDisplay. Which buttons work at the start follows from
 * the data's won and lost flags. Once the display is up, the rewards no longer depend on the
 * panel, which may be closed before the player claims them.
 */
#include "single/view/panels/quests/TourneyPanel.h"

#include "core/managers/AssetsManager.h"
#include "core/managers/LayersManager.h"
#include "core/managers/PopUpManager.h"
#include "core/managers/SoundsManager.h"
#include "core/ui/Group.h"
#include "core/utils/AlignUtil.h"
#include "platform/clips/AnimationClip.h"
#include "platform/display/ScrollContainer.h"
#include "platform/tween/Tween.h"
#include "single/controller/Context.h"
#include "single/events/ProfileEvent.h"
#include "single/events/TourneyEvent.h"
#include "single/model/LivesModel.h"
#include "single/model/quests/QuestRewards.h"
#include "single/model/quests/TourneyModel.h"
#include "single/model/vos/TourneyPanelData.h"
#include "single/view/components/quests/RewardDisplay.h"
#include "single/view/components/social/SocialParts.h"
#include "single/view/panels/quests/NextLevel.h"
#include "single/view/panels/quests/TourneySlot.h"

namespace lumbrook {

namespace {

constexpr Duration FULL_FILL_DELAY = frames(20);
constexpr Duration REWARDS_FLIGHT = frames(60);
constexpr Duration CLAIM_BUTTON_RISE = frames(60);
constexpr double SCROLL_THUMB_END = 25;
constexpr double REWARDS_RISE = -20;
constexpr double CLAIM_BUTTON_BELOW_CENTRE = 100;
constexpr double REWARDS_SCALE = 1.2; // The row's, at its place; it grows there from half of it.
constexpr double HALF = 0.5;

bool paysLives(const std::vector<RewardEntry>& rewards) {
    return std::ranges::any_of(rewards,
                               [](const RewardEntry& entry) { return entry.type == QuestRewards::UNLIMITED_LIVES; });
}

/// Grants a place's rewards on the device, the server having granted them with the run's final report. It owns its
/// list, since the panel may have closed by the time the player claims.
void claimPlace(const std::vector<RewardEntry>& rewards) {
    QuestRewards::claim(rewards);
    if (paysLives(rewards))
        Context::livesModel().getLives();
}

} // namespace

void TourneyPanel::createChildren() {
    const auto data = initObj.get<TourneyPanelData>();
    const auto ui = createCommonChildren("TourneyPanel", lang("panel_tourney_title"));
    ui.image("holder", "panels/holderBg");
    _scroller = addScroller(ui, "scrollContainer", SCROLL_THUMB_END);
    _group = _scroller->content().add<Group>(Group::VERTICAL_LAYOUT, ui.number("leaderboardGroup.gap"));
    // The layout point is in the panel's space and the group in the scroller's content, hence the
    // subtraction: (60, 220) with the scroller at (50, 200) gives (10, 20).
    _group->setPosition(ui.point("leaderboardGroup") - _scroller->position());

    // The clock stands inside the timer's holder, so the holder goes under it: over it, it would hide the clock.
    ui.image("holder_timer", "panels/holderBg");
    ui.decoration("clock1", "bars/timer");
    _txtTimer = ui.label("txtTimer");
    showTime();

    fill(FIRST_ROWS);
    _okButton =
        ui.button("sendButton", "panels/playOnButton", {this, &TourneyPanel::onContinue}, lang("button_continue"));
    // A won run locks both ways out; onReward frees the main button and onChestOpened the close
    // button. A lost run hides the main button and leaves the close button alone. Otherwise the
    // button goes on to the next level.
    if (data.won) {
        _okButton->setEnabled(false);
        closeButton->setEnabled(false);
    } else if (data.lost) {
        _okButton->visible = false;
    }
    Context::dispatcher().on(ProfileEvent::TICK, this, &TourneyPanel::showTime);
    Context::dispatcher().on(TourneyEvent::ON_REWARD, this, &TourneyPanel::onReward);
    delayedCall(FULL_FILL_DELAY, {this, [this] { fill(std::nullopt); }});
    announceContentReady();
}

// Rebuilds the rows from the model; nullopt means all players. With 50 players the first call
// makes 6 rows and the delayed one 50; with 4 players both make 4. The player's own row is updated
// in place once it exists, not rebuilt.
void TourneyPanel::fill(std::optional<int> rows) {
    for (const Ref<TourneySlot>& row : _rows)
        row->dispose();
    _rows.clear();
    const std::vector<Ref<TourneyUserVO>> players = Context::tourneyModel().getTourneyPlayers();
    const std::size_t count = std::min(players.size(), rows ? static_cast<std::size_t>(*rows) : players.size());
    for (std::size_t i = 0; i < count; ++i)
        _rows.push_back(_group->add<TourneySlot>(players[i]));

    if (const Ref<TourneyUserVO>& myself = Context::tourneyModel().myself()) {
        if (_playerSlot)
            _playerSlot->update(myself);
        else
            _playerSlot = ViewBuilder(this, "TourneyPanel").place("playerSlot", make<TourneySlot>(myself));
        _playerSlot->name = "playerSlot";
        addChild(_playerSlot);
    }
    _scroller->setScrollPosition(_scroller->scrollPosition());
}

void TourneyPanel::showTime() {
    _txtTimer->setText(Context::tourneyModel().getTimeLeft());
}

void TourneyPanel::onContinue() {
    openNextLevel();
    close();
}

// Undoes whichever state createChildren left the button in, disabled or hidden, and gives it a new
// action. The close button is locked so that the panel can't be left that way before the chest has
// opened.
void TourneyPanel::onReward() {
    closeButton->setEnabled(false);
    _okButton->setEnabled(true);
    _okButton->visible = true;
    _okButton->setLabel(lang("button_claimReward"));
    _okButton->action = {this, &TourneyPanel::onClaim};
}

void TourneyPanel::onClaim() {
    const Ref<TourneyUserVO>& myself = Context::tourneyModel().myself();
    // Without an entry for the player, rank 0 is asked for. The list is kept in a member because
    // onChestOpened needs it after the chest animation.
    _rewards = Context::tourneyModel().getChestReward(myself ? myself->rank : 0);
    // Blocks a second claim while the chest plays.
    _okButton->setEnabled(false);
    _okButton->visible = false;
    Context::soundsManager().playSound("questReward");
    const Ref<AnimationClip> chest = _playerSlot ? _playerSlot->chest() : nullptr;
    // Without its chest the reward comes at once.
    AssetsManager::playAnimationClipSequence(chest, "open", {this, &TourneyPanel::onChestOpened});
}

void TourneyPanel::onChestOpened() {
    const Ref<AnimationClip> chest = _playerSlot ? _playerSlot->chest() : nullptr;
    // The rewards start from the chest's centre, or from the screen's when there is no chest.
    const Point from = chest ? chest->boundsIn(nullptr).center() : AlignUtil::screenCenter();
    Context::popUpManager().addBackgroundScreen();
    // The display lives on the top layer and owns what it grants, for the player may close the panel first.
    const auto display = std::make_shared<Weak<RewardDisplay>>();
    const auto shown =
        make<RewardDisplay>(_rewards,
                            RewardDisplay::Options{.from = from,
                                                   .flight = REWARDS_FLIGHT,
                                                   .rewardsY = REWARDS_RISE,
                                                   .buttonY = CLAIM_BUTTON_BELOW_CENTRE,
                                                   .buttonRise = CLAIM_BUTTON_RISE,
                                                   .buttonScale = std::nullopt,
                                                   .lightY = 0,
                                                   .lightBundle = "Level",
                                                   .rewardsStartScale = REWARDS_SCALE * HALF},
                            Action::detached([rewards = _rewards, display, panel = Weak<TourneyPanel>(ref(this))] {
                                // Uses the captured copy, not the member, so the grant works even
                                // when the panel is gone.
                                claimPlace(rewards);
                                Context::popUpManager().removeBackgroundScreen();
                                if (const auto shownDisplay = display->lock())
                                    shownDisplay->dispose();
                                if (const auto open = panel.lock())
                                    open->close();
                            }));
    *display = shown;
    Context::layersManager().addChild(shown, LayersManager::TOP_LAYER);
    // The claim action now carries its own copy of the rewards, so closing the panel no longer
    // loses them.
    closeButton->setEnabled(true);
}

} // namespace lumbrook
