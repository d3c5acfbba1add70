/*
 * Saves the current values of the framework's and the game's statics in a KeptStatics, so that a
 * test's changes to them end with that test. Each keep() call stores a copy of every argument
 * beside a reference to the static, and the destructor of KeptStatics assigns the copies back,
 * last kept first. GameTest calls this in its constructor, before prepare() or start() can run. It
 * holds the KeptStatics as its first member, so the values return only after the launch and the
 * data folder have gone. Only what is named here or in keepFrameworkStatics() is put back by this
 * call.
 */
#pragma once

#include "single/controller/AutoPopController.h"
#include "single/controller/CallsMap.h"
#include "single/controller/Context.h"
#include "single/controller/FunnelController.h"
#include "single/controller/SetupMap.h"
#include "single/controller/SoundsMap.h"
#include "single/model/CrossPromotionModel.h"
#include "single/model/GameModel.h"
#include "single/model/HelpersModel.h"
#include "single/model/LevelsModel.h"
#include "single/model/LivesModel.h"
#include "single/model/TutorialsModel.h"
#include "single/model/UserModel.h"
#include "single/model/quests/DailyBonusModel.h"
#include "single/model/shop/DealsModel.h"
#include "single/model/shop/ProductsModel.h"
#include "single/model/social/FriendsModel.h"
#include "single/view/components/Background.h"
#include "single/view/components/map/Map3.h"
#include "single/view/components/map/MapLevel3.h"
#include "single/view/game/Board.h"
#include "single/view/game/RigUtils.h"
#include "single/view/panels/level/BoostersSelector.h"
#include "single/view/panels/settings/SettingsPanel.h"
#include "single/view/panels/settings/SettingsPanel2.h"
#include "single/view/panels/shop/AddCurrencyPanel.h"
#include "single/view/panels/shop/LifeItem.h"
#include "single/view/panels/shop/SalePanel.h"
#include "single/view/screens/GameScreen.h"
#include "single/view/screens/MapScreen.h"
#include "support/FrameworkStatics.h"

namespace lumbrook {

/// Keeps the framework's switches and the game's own: what its start sets from the device, the settings and the
/// server's answer, and the session's flags.
inline void keepGameStatics(KeptStatics& kept) {
    // Kept first and so restored last, after all the game's statics below. ViewTest calls this
    // part alone, as it starts no game.
    keepFrameworkStatics(kept);
    // The arguments bind by reference, so each must be a variable that can be copied and assigned
    // to. The copy is taken at this moment: if a static holds 5 here and the game sets 7, it gets
    // 5 back, but a change made before this call would be kept as if it were the starting value.
    kept.keep(SetupMap::VERSION, CallsMap::USE_ENDPOINT_ALIASES, SetupMap::ASKED_FOR_NOTIFY);
    // The split into several calls has no effect on the result, since each call appends to one
    // list, with one entry for each argument. The call above adds three entries, which run as
    // ASKED_FOR_NOTIFY, USE_ENDPOINT_ALIASES, VERSION.
    kept.keep(SetupMap::SETTINGS, SetupMap::API_CHOICE, SetupMap::CONTACT_US_MAIL, SetupMap::AUTO_WIN_EVERY_LEVEL,
              SetupMap::SEND_STATS, SetupMap::OPTIMIZE_LOADING_TIME, SetupMap::SHOW_FPS);
    kept.keep(SetupMap::STAGE_HEIGHT_MOBILE_LANDSCAPE, SetupMap::TOP_OFFSET, SetupMap::IS_TABLET,
              SetupMap::BOARD_OFFSET, SetupMap::IDFA_ADID, SetupMap::IDFA_STATUS,
              SetupMap::IDFA_LIMIT_AD_TRACKING_ENABLED);
    kept.keep(SetupMap::DEBUG, SetupMap::REMOTE_BASE_PATH, SetupMap::PA_PATH, SetupMap::EXPERIMENT_ID,
              SetupMap::MIN_REQUIRED_VERSION, SetupMap::RECOMMENDED_VERSION, SetupMap::NOTIFICATION,
              SetupMap::UPDATE_REWARD);
    kept.keep(SetupMap::FIRST_RUN, SetupMap::FIRST_SESSION, SetupMap::START_AS_GUEST, SetupMap::IS_BUYER,
              SetupMap::INITIAL_PING, SetupMap::HAS_MERGED, SetupMap::IS_NEW_PLAYER_BIN);
    // LevelTest::enter() clears AutoPopController::events on the way into a level; the copy taken
    // here brings back what it held when the fixture was made.
    kept.keep(Context::forceMapToMaxLevel, CallsMap::THIRD_PARTY_LOGIN, SoundsMap::SOUNDS_CATALOG,
              AutoPopController::AUTO_POP, AutoPopController::events, AutoPopController::oneTimeFlags,
              FunnelController::sentOnce);
    kept.keep(AutoPopController::gameEndObj, AutoPopController::tourneyGameAttemptsCounter,
              AutoPopController::launchTimeFlags);
    kept.keep(HelpersModel::ENABLE_LIFE_GIFT, HelpersModel::COOLDOWNS, FriendsModel::SELECT_ALL_FRIENDS_MODE,
              LivesModel::FREE_LIFE_TIME, LivesModel::ENABLE_LOCAL_NOTIFICATIONS, GameModel::SCORING,
              TutorialsModel::TUTORIALS_ENABLED, TutorialsModel::BOOSTER_TUTORIALS);
    // A copy goes as deep as the static's own type does. Where a type is a shared handle, the
    // handle comes back, but changes made inside the shared object stay.
    kept.keep(UserModel::STARS_CURRECY, UserModel::RATE_GAME_CURRENCY, UserModel::LOCKS_CURRENCY,
              UserModel::EXPERIENCE_LEVELS, DailyBonusModel::ENABLE_JACKPOT, DailyBonusModel::DAILY_BONUS_CONFIG,
              ProductsModel::DEAL_ENABLED, LevelsModel::movesSplitPercent, LevelsModel::movesSplitMax);
    kept.keep(Background::BACKGROUNDS, Background::BOUNDS, Board::BOARD_POSITION, Board::UNDO_ENABLED,
              RigUtils::API_RIG_MODE, RigUtils::isEasyEnabled, BoostersSelector::AUTO_SELECT_BOOSTERS,
              BoostersSelector::BOOSTERS_OFFSETS);
    // Equal member names don't clash, as each qualified name is saved by itself. Even two names
    // for one variable would do no harm, because both copies would hold the same value.
    kept.keep(AddCurrencyPanel::PAYMENT_TIMEOUT, SalePanel::PAYMENT_TIMEOUT, LifeItem::LIVES_PACKAGES);
    kept.keep(GameScreen::ENABLE_EXTENDED_AIM, GameScreen::ENABLE_CURRENT_LEVEL, GameScreen::ENABLE_COINS,
              GameScreen::ENABLE_CASH, GameScreen::ENABLE_LIVES, GameScreen::ENABLE_EXPERIENCE,
              GameScreen::ENABLE_TOTAL_SCORE, GameScreen::ENABLE_TARGET, MapScreen::ENABLE_DAILY_BONUS,
              MapScreen::ENABLE_VIP_LOUNGE, MapScreen::ENABLE_SPECIAL_SALE);
    kept.keep(MapScreen::ENABLE_COINS, MapScreen::ENABLE_CASH, MapScreen::ENABLE_MAP_HIGHSCORES,
              MapScreen::ENABLE_SCROLL_MOUSE, MapScreen::ENABLE_PROGRESSIVE_SALE, MapScreen::ENABLE_NEW_PLAYER_DEAL,
              MapScreen::ENABLE_DAILY_QUEST, MapScreen::ENABLE_TREASURE_HUNT, MapScreen::ENABLE_TREASURE_CLIMB,
              MapScreen::ENABLE_KEYS, MapScreen::ENABLE_TOURNEY, MapScreen::ENABLE_PERMANENT_HELPERS);
    kept.keep(MapScreen::ENABLE_GIFTS, MapScreen::ENABLE_MORE_GAMES, MapScreen::ENABLE_MAP_LOCKS,
              MapScreen::ENABLE_EXPERIENCE, MapScreen::ENABLE_TOTAL_SCORE, MapScreen::ENABLE_PROFILE,
              MapScreen::ENABLE_SCROLL_BUTTONS, MapScreen::ENABLE_MAP_SCROLLER, MapScreen::ENABLE_STORY,
              MapScreen::ENABLE_CAMP, Map3::ENABLE_ANIMATIONS, Map3::mapArea, MapLevel3::BOUNDS,
              DealsModel::PROGRESSIVE_SALE_ENABLED);
    // A further switch that a test or the game's start changes needs a place in one of these
    // calls, or its last value carries over into the next test of the process.
    kept.keep(SettingsPanel2::ENABLE_HELP, SettingsPanel2::ENABLE_LOCALES, SettingsPanel2::ENABLE_FULL_SCREEN,
              SettingsPanel::ENABLE_LOCALES, CrossPromotionModel::ENABLE_CROSS_PROMOTION);
}

} // namespace lumbrook
