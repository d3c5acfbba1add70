/*
 * Downloads a JSON feed of other games, keeps one list of them per slot, and hands out one game at
 * a time to show and to open in a store. onFeed() fills `_slots`; getPromoGame() and getNextGame()
 * read them and end in select(), which sets the `_currentGame` that gotoPromoGame() opens. The
 * slots share that one current game, so the last pick counts, whichever slot it came from. The
 * overlay slot opens its panel by itself once the map is ready.
 */
#include "single/model/CrossPromotionModel.h"

#include "core/managers/AssetsManager.h"
#include "core/managers/ScreensManager.h"
#include "core/utils/DisplayUtil.h"
#include "core/utils/StringUtil.h"
#include "platform/data/Json.h"
#include "platform/data/Url.h"
#include "platform/display/Image.h"
#include "platform/runtime/Runtime.h"
#include "platform/tween/Tween.h"
#include "single/controller/CallsMap.h"
#include "single/controller/Context.h"
#include "single/controller/Navigation.h"
#include "single/controller/SetupMap.h"
#include "single/controller/StatsController.h"
#include "single/events/CrossPromoEvent.h"
#include "single/model/vos/CrossPromotionData.h"
#include "single/view/GameApp.h"

#include <algorithm>
#include <cmath>

namespace lumbrook {

namespace {

constexpr Duration OVERLAY_RETRY = frames(10);
constexpr double SHARES_PER_WEIGHT = 100;

/// A weight counts in whole hundredths.
double sharesOf(double weight) {
    // A weight of 0.257 gives 25 shares, one of 0.009 gives none.
    const double shares = std::trunc(weight * SHARES_PER_WEIGHT);
    // Negative, infinite and NaN weights become 0 too, so the total in getPromoGame() stays usable
    // and its countdown cannot run upwards.
    return shares >= 1 && std::isfinite(shares) ? shares : 0;
}

} // namespace

/// Only a web address: the feed comes from outside, and a path would read the game's own files.
std::string CrossPromotionModel::Game::pictureAddress() const {
    // Only the first inner list is read, and the fallback below needs it to hold at least one
    // picture.
    if (urls.empty() || urls.front().empty())
        return {};
    const std::string platform = DisplayUtil::getPlatform();
    // Amazon is the one system whose code in the feed is not simply its name in lower case.
    const std::string code = platform == DisplayUtil::AMAZON_SYSTEM ? "aws" : StringUtil::toLowerCase(platform);
    const auto found = std::ranges::find_if(urls.front(), [&code](const Picture& picture) {
        return picture.mobile_platform == code && !picture.url.empty();
    });
    // Without a picture for this system the first one serves, whatever system it was meant for.
    const std::string& address = found != urls.front().end() ? found->url : urls.front().front().url;
    const std::string scheme = url::scheme(address);
    return scheme == "https" || scheme == "http" ? address : "";
}

// Empty on a system other than these three, which gotoPromoGame() takes as nothing to open.
std::string CrossPromotionModel::Game::storeAddress() const {
    const std::string platform = DisplayUtil::getPlatform();
    if (platform == DisplayUtil::IOS_SYSTEM)
        return game_mob_ios_url;
    if (platform == DisplayUtil::ANDROID_SYSTEM)
        return game_mob_android_url;
    return platform == DisplayUtil::AMAZON_SYSTEM ? game_mob_aws_url : "";
}

void CrossPromotionModel::loadCrossPromoData(const std::string& endpoint) {
    if (!endpoint.empty())
        Context::assetsManager().loadData(endpoint, {this, &CrossPromotionModel::onFeed});
}

void CrossPromotionModel::onFeed(const Ref<Download>& download) {
    const Value feed = json::tryParse(download->data());
    // A feed that is not an object leaves the slots as they were and sends no event.
    if (!feed.isObject())
        return;
    for (const char* slot : {OUT_OF_LIVES_SLOT, MORE_GAMES_SLOT, START_GAME_SLOT, OVERLAY_SLOT}) {
        // A slot that the feed leaves out keeps its former games, while an empty list clears it.
        if (!feed[slot].isList())
            continue;
        Games games;
        for (const Value& entry : feed[slot].items())
            games.push_back(std::make_shared<Game>(fromValue<Game>(entry)));
        // The check comes first because erasing the unforced games of a slot without a forced one
        // would empty it.
        if (std::ranges::any_of(games, &Game::force))
            std::erase_if(games, [](const Ref<Game>& game) { return !game->force; });
        // `_currentGame` holds its own reference, so it survives this replacement and can still be
        // opened.
        _slots[slot] = std::move(games);
    }

    Context::dispatcher().dispatch(CrossPromoEvent::CROSS_PROMO_DATA_LOADED);
    // Each feed with overlay games has an opening of its own, which waits for the map.
    if (!SetupMap::FIRST_RUN && hasPromoGames(OVERLAY_SLOT))
        openOverlay();
}

void CrossPromotionModel::openOverlay() {
    const ScreensManager& screens = Context::screensManager();
    // Until the map, its indicator and the panel's texture are all there, this asks again every
    // ten frames.
    if (screens.currentScreenName() == GameApp::MAP_SCREEN && screens.isIndicatorReady &&
        Context::assetsManager().hasTexture("panels/holderBg"))
        openPanel(OpenPanelEvent::CROSS_PROMOTION_PANEL, CrossPromotionData{OVERLAY_SLOT});
    else
        delayedCall(OVERLAY_RETRY, {this, &CrossPromotionModel::openOverlay});
}

void CrossPromotionModel::preloadPromoImages() const {
    for (const auto& [slot, games] : _slots) {
        for (const Ref<Game>& game : games)
            Context::assetsManager().loadPhoto(game->pictureAddress());
    }
}

bool CrossPromotionModel::hasPromoGames(std::string_view slot, bool multiple) const {
    // With `multiple`, one game is not enough: paging needs a second one to turn to.
    return gamesOf(slot).size() > (multiple ? 1 : 0);
}

std::string CrossPromotionModel::getPromoGame(std::string_view slot, Ptr<Image> picture) {
    const Games& games = gamesOf(slot);
    if (games.empty())
        return {};
    double total = 0;
    for (const Ref<Game>& game : games)
        total += sharesOf(game->weight);

    // Weights of 1, 0.5 and 0.5 make 100, 50 and 50 shares. A random 0.6 draws 120: the first game
    // leaves 20, the second takes it to -30 and is picked.
    double drawn = runtime().random() * total;
    const auto picked =
        std::ranges::find_if(games, [&drawn](const Ref<Game>& game) { return (drawn -= sharesOf(game->weight)) < 0; });
    // If no game has a share, the countdown stays at 0 and the first game is taken.
    return select(picked != games.end() ? *picked : games.front(), picture);
}

std::string CrossPromotionModel::getNextGame(std::string_view slot, Ptr<Image> picture, int direction) {
    const Games& games = gamesOf(slot);
    if (games.empty())
        return {};
    const auto current = std::ranges::find(games, _currentGame);
    // From the second of three games the distance to the end is 2, so the third follows; from the
    // third it is 1, which wraps to the first. A current game from elsewhere gives 0 and also
    // starts at the first.
    if (direction > 0)
        return select(games.end() - current > 1 ? current[1] : games.front(), picture);
    // A current game that is not in this list is found as end(), so the step back lands on the
    // last game.
    return select(current != games.begin() ? current[-1] : games.back(), picture);
}

void CrossPromotionModel::gotoPromoGame(std::string_view slot) const {
    if (!_currentGame)
        return;
    // The slot matters only for this statistic, which is sent even if no store page opens.
    Context::xPromoStatsController().xPromoStat(_currentGame->game_name, slot);
    // A game without a page for this system opens nothing, rather than hand the system's opener an empty address.
    if (const std::string address = _currentGame->storeAddress(); !address.empty())
        Context::callsMap().gotoURL(address);
}

const CrossPromotionModel::Games& CrossPromotionModel::gamesOf(std::string_view slot) const {
    // An unknown slot yields this shared empty list, so that callers can hold the reference and
    // `_slots` gains no entry.
    static const Games none;
    const auto found = _slots.find(slot);
    return found == _slots.end() ? none : found->second;
}

std::string CrossPromotionModel::select(Ref<Game> game, Ptr<Image> picture) {
    _currentGame = std::move(game);
    Context::assetsManager().loadPhoto(_currentGame->pictureAddress(), picture);
    return _currentGame->game_name;
}

} // namespace lumbrook
