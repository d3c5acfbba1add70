#include "single/view/bars/level/StarsBar.h"

#include "core/managers/SoundsManager.h"
#include "core/ui/LinearProgress.h"
#include "core/ui/ViewBuilder.h"
#include "core/utils/AlignUtil.h"
#include "platform/tween/Tween.h"
#include "single/controller/Context.h"
#include "single/events/GameEvent.h"
#include "single/events/ScoreEvent.h"
#include "single/model/GameModel.h"
#include "single/model/LevelsModel.h"

#include <algorithm>

namespace lumbrook {

namespace {

constexpr int QUARTERS = 4;
constexpr double PULSE_SCALE = 1.3;
constexpr Duration PULSE_TIME = frames(10);

} // namespace

void StarsBar::setUp() {
    Sprite::setUp();
    touchable = false;
    const ViewBuilder ui(this, "StarsBar");
    ui.image("barSupport", "panels/uiBarsSupport");
    _starsBar = ui.progress("starsBar", "bars/starsBar", "bars/starsMeter");
    for (int index = 0; index < STAR_COUNT; ++index) {
        _stars[index] = ui.progress("star" + std::to_string(index + 1), "emptyStarGame", "fullStarGame");
        AlignUtil::pivotCenter(_stars[index]);
    }

    Context::dispatcher().on(GameEvent::START_GAME, this, &StarsBar::onStartGame);
    Context::dispatcher().on(ScoreEvent::SCORE_UPDATE, this, &StarsBar::onScore);
}

void StarsBar::onStartGame(const GameEvent& event) {
    // Each star spans the score from the star before it to its own, though it only ever shows empty or full. A level
    // that gives a star the threshold of the one before it (or a lower one) leaves it no stretch, and a meter cut to
    // an empty stretch shows nothing even once the star is won: such a star spans the one point below its threshold.
    double previous = 0;
    for (int index = 0; index < STAR_COUNT; ++index) {
        _thresholds[index] = Context::levelsModel().getLevelThreshold(index + 1, event.level);
        _stars[index]->setLimits(std::min(previous, _thresholds[index] - 1.0), _thresholds[index]);
        _stars[index]->visible = true;
        previous = _thresholds[index];
    }
    _previousBarThreshold = _currentBarThreshold = 0;
    _starsBar->setLimits(0, QUARTERS * _thresholds[0]);
    _starsBar->setValue(0);
    showStars(0);
}

void StarsBar::onScore() {
    const int score = Context::gameModel().score;
    int earned = STAR_COUNT;
    while (earned > 0 && score < _thresholds[earned - 1])
        --earned;

    // After an undo the stars stay lit, unless none is left.
    if (earned > _currentStars)
        achieveStar(earned);
    else if (earned == 0)
        showStars(0);
    _starsBar->setValue(score - _previousBarThreshold + _currentBarThreshold);
}

void StarsBar::showStars(int count) {
    _currentStars = count;
    for (int index = 0; index < STAR_COUNT; ++index) {
        LinearProgress& star = *_stars[index];
        star.setValue(index < count ? star.maxValue() : star.minValue());
    }
}

void StarsBar::achieveStar(int star) {
    showStars(star);
    if (star < STAR_COUNT) {
        const double quarter = _thresholds[star] - _thresholds[star - 1];
        _previousBarThreshold = _thresholds[star - 1];
        _currentBarThreshold = star * quarter;
        _starsBar->setLimits(0, QUARTERS * quarter);
    }

    const auto newest = addChild(_stars[star - 1]);
    completeTweensOf(newest);
    tween(newest, PULSE_TIME).scale(PULSE_SCALE).repeat(1).yoyo();
    Context::soundsManager().playSound("starAchieve");
}

} // namespace lumbrook
