#include "single/view/components/quests/ChestsBarricade.h"

#include "core/managers/AssetsManager.h"
#include "core/ui/Button.h"
#include "core/ui/ViewBuilder.h"
#include "platform/clips/AnimationClip.h"
#include "platform/tween/Tween.h"
#include "single/controller/Context.h"
#include "single/events/ProfileEvent.h"
#include "single/model/LevelsModel.h"
#include "single/model/quests/ChestsModel.h"
#include "single/view/components/map/MapLevel3.h"
#include "single/view/components/quests/ChestAward.h"

#include <fmt/core.h>

namespace lumbrook {

namespace {

constexpr const char* LAYOUT = "ChestsBarricade";
constexpr double FPS = 15;
constexpr double LEVEL_SCALE = 0.8;
constexpr double CHEST_SCALE = 1.2;
constexpr int DROP_INTERVAL = 10; // Frames, from one chest to the next.

} // namespace

void ChestsBarricade::setUp() {
    Sprite::setUp();
    name = "chestsBarricade";
    const ViewBuilder ui(this, LAYOUT);
    _clip = addChild(Context::assetsManager().createAnimationClip("barricade_chests", "Level"));
    if (_clip) {
        _clip->touchable = false;
        _clip->loop = true;
        _clip->setFps(FPS);
        _clip->gotoAndPlay(1);
    }
    ui.label("label", lang("chests_sign_label"));
    // The time left shows from the start: a made-up time on the sign until the clock's first tick would tell the
    // player a wrong countdown.
    _txtDate = ui.label("date", Context::chestsModel().getTimeLeft());
    _levels = add<Sprite>();
    _levels->setPosition(ui.point("level_2"));
    Context::dispatcher().on(ProfileEvent::TICK, this, &ChestsBarricade::onTick);
}

void ChestsBarricade::onTick() {
    _txtDate->setText(Context::chestsModel().getTimeLeft());
}

void ChestsBarricade::addLevel(int levelIndex, int levelId) {
    // A level that the catalogue lacks has no record to build a button from, and a button without one would crash.
    const auto levelVO = Context::levelsModel().getLevel(levelId);
    if (!levelVO)
        return;
    const auto level = _levels->add<MapLevel3>(levelVO);
    level->initializeForChest(levelIndex, Context::chestsModel().getChestReward(levelIndex));
    // Not to be taken for the map's own button of the level.
    level->name = fmt::format("chestLevel{}", levelIndex);
    if (level->level())
        level->level()->name = fmt::format("chestLevel{}Button", levelIndex);
    level->x = (levelIndex - 1) * LEVEL_SPACING;
    level->setScale(LEVEL_SCALE);
    if (level->chest)
        level->chest->setScale(CHEST_SCALE);
    _chestLevels[levelIndex] = level;

    const Rectangle bounds = _levels->localBounds();
    _levels->pivotX = bounds.center().x;
    _levels->pivotY = bounds.bottom();
}

void ChestsBarricade::dropChests() {
    for (const auto& [chest, level] : _chestLevels)
        delayedCall(frames(chest * DROP_INTERVAL), {level.get(), [level = level.get()] { level->dropChest(); }});
}

void ChestsBarricade::hideLevel(int chest) {
    if (const auto found = _chestLevels.find(chest); found != _chestLevels.end())
        found->second->visible = false;
}

Ref<ChestAward> ChestsBarricade::awardPrizes() {
    ChestsModel& model = Context::chestsModel();
    const QuestReward& won = model.currentReward();
    hideLevel(won.id);
    return ChestAward::play(won.id, won.reward, model.awardOrigin(won.id));
}

void ChestsBarricade::setVisible(bool isVisible) {
    visible = isVisible;
    if (_clip && isVisible)
        _clip->gotoAndPlay(1);
    else if (_clip)
        _clip->stop();
}

} // namespace lumbrook
