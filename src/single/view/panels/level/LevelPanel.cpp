#include "single/view/panels/level/LevelPanel.h"

#include "core/events/PanelEvent.h"
#include "core/managers/PopUpManager.h"
#include "core/utils/AlignUtil.h"
#include "platform/display/Image.h"
#include "platform/tween/Tween.h"
#include "single/controller/Context.h"
#include "single/model/GameModel.h"
#include "single/model/LevelsModel.h"
#include "single/view/components/Background.h"
#include "single/view/components/social/HighScores.h"

namespace lumbrook {

namespace {

constexpr int STAR_COUNT = 3;
constexpr double TALL_STAGE_OFFSET = 100;
constexpr double STRIP_BLEED = 10; // How far the friends' strip reaches beyond the stage's sides.

std::string questTitle(int questType) {
    switch (questType) {
    case GameModel::QUEST_TREASURE_HUNT:
        return lang("panel_levelStart_treasureHunt");
    case GameModel::QUEST_TREASURE_CLIMB:
        return lang("panel_levelStart_treasureClimb");
    default:
        return lang("panel_levelStart_quest");
    }
}

} // namespace

ViewBuilder LevelPanel::createHeading(std::string layoutKey, const Heading& heading, Action onClose) {
    offsets = Point{0, Background::isStageTall() ? TALL_STAGE_OFFSET : 0};
    Context::dispatcher().on(PanelEvent::PANEL_OPENED, this, &LevelPanel::onPanelStartOpening);
    const ViewBuilder own(this, std::move(layoutKey));
    if (!heading.isQuest)
        _highScores = own.place("highScores", make<HighScores>(heading.levelNo));

    const ViewBuilder shared = createCommonChildren("LevelStartPanel", {}, {}, std::move(onClose));
    support->touchable = false;
    own.label("txtLevel", heading.isQuest ? questTitle(heading.questType) : lang(heading.titleKey, heading.levelNo));

    const auto level = Context::levelsModel().getLevel(heading.levelNo);
    if (level && !level->tasks.empty())
        shared.decoration("picture", level->tasks.front().taskType + heading.pictureMood);
    shared.image("pictureFrame", "panels/pictureFrame")->touchable = false;
    if (heading.isQuest)
        return own;

    for (int star = 1; star <= STAR_COUNT; ++star)
        shared.decoration("star" + std::to_string(star), star <= heading.stars ? "fullStar" : "emptyStar");
    return own;
}

void LevelPanel::addHardTag(const Heading& heading) {
    const auto level = Context::levelsModel().getLevel(heading.levelNo);
    if (heading.isQuest || !level || !level->hard)
        return;
    const ViewBuilder shared(this, "LevelStartPanel");
    shared.decoration("hardTag", "hardTag");
    shared.label("txtHardTag", lang("hard"));
}

void LevelPanel::onPlaced() {
    // Centred by its frame, since the strip is as wide as the stage.
    x = AlignUtil::screenCenter().x - support->bounds().center().x * scaleX;
    _centredY = y;
    y = offsets->y;
    if (!_highScores)
        return;

    // The stage as the panel sees it: the strip then reaches both edges of the screen, at any scale of the panel and
    // from wherever it stands in the panel, and rests on the screen's foot.
    const Rectangle stage = transform().inverted().apply(AlignUtil::stageRect());
    AlignUtil::bottom(stage, _highScores);
    if (const auto strip = _highScores->getSupport()) {
        strip->setWidth(stage.width + 2 * STRIP_BLEED);
        strip->x = stage.x - STRIP_BLEED - _highScores->x;
    }
}

void LevelPanel::onPanelStartOpening(const PanelEvent& event) {
    if (event.panel.get() != this)
        return;
    Context::dispatcher().off(PanelEvent::PANEL_OPENED, this);
    if (!transition || !transition->opening.y || _centredY <= 0)
        return;
    const PanelPose& start = transition->opening;
    // This slide takes the height over from the standard one, which goes on with the fading.
    y = offsets->y;
    tweenFrom(this, PopUpManager::TRANSITION_DURATION)
        .y(*start.y + start.stages.y * AlignUtil::STAGE_HEIGHT + _centredY);
}

} // namespace lumbrook
