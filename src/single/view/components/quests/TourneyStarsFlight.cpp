/*
 * Flies stars from a level's button to the tournament's button and then shows how many were added.
 * Both kinds of picture are put in the tournament button's parent, and every point is converted to
 * that parent's space first. Delays alone set the order, as nothing waits for a star to land. Each
 * star and the label dispose of themselves when their tween completes, so the caller has nothing
 * to keep.
 */
#include "single/view/components/quests/TourneyStarsFlight.h"

#include "core/managers/AssetsManager.h"
#include "core/managers/LayoutManager.h"
#include "core/ui/Button.h"
#include "core/ui/ViewBuilder.h"
#include "core/utils/DisplayUtil.h"
#include "core/utils/MathUtil.h"
#include "platform/clips/AnimationClip.h"
#include "platform/display/Image.h"
#include "platform/display/TextField.h"
#include "platform/tween/Tween.h"
#include "single/controller/Context.h"
#include "single/controller/SetupMap.h"
#include "single/view/components/map/Map3.h"
#include "single/view/components/map/MapLevel3.h"
#include "single/view/screens/MapScreen.h"

namespace lumbrook {

namespace {

constexpr Duration FLIGHT = frames(60);
constexpr double FRAMES_BETWEEN_STARS = 10;
constexpr int LOWEST_ARC = 40;
constexpr int HIGHEST_ARC = 80;
constexpr double LABEL_GROWTH = 10;
constexpr int LABEL_COLOR = 4;    // Of the score colours; green.
constexpr int NO_STARS_COLOR = 3; // Red.

Point centreOf(const DisplayObject& object, const DisplayObject& into) {
    return object.boundsIn(&into).center();
}

void flyStar(const Ref<Sprite>& layer, Point from, Point to, int index) {
    const Ref<Texture> texture = ViewBuilder::texture("level/fullLevelStar");
    // A missing texture costs only the stars; the count still appears.
    if (!texture)
        return;
    const auto star = layer->add<Image>(texture);
    star->alignPivot();
    star->setPosition(from);
    // Later stars wait for their turn, and would otherwise lie in a heap on the level's button.
    star->visible = false;
    // A random height of 40 to 80 above the start gives the stars different paths.
    const Point above{from.x, from.y - MathUtil::randomInt(LOWEST_ARC, HIGHEST_ARC)};
    tween(star, FLIGHT)
        .delay(frames(FRAMES_BETWEEN_STARS * index))
        .ease(ease::LINEAR)
        .onStart({star, [star = star.get()] { star->visible = true; }})
        .through({above, to})
        .onComplete({star, [star = star.get(), layer = layer.get()] {
                         const bool firstRun = SetupMap::useFirstRunAtlas();
                         // The burst is placed where the star ended, so the position is read
                         // before the star is disposed of.
                         AssetsManager::addAnimationClip(
                             Context::assetsManager().createAnimationClip("collect", "Vorividev", firstRun), layer,
                             star->position());
                         star->dispose();
                     }});
}

void showCount(const Ref<Sprite>& layer, const Button& button, Point to, int stars) {
    TextStyle style = LayoutManager::askStyle("GameScreen.txtScore");
    // The box grows along with the letters, so the larger text keeps its room.
    style.height += static_cast<int>(LABEL_GROWTH);
    style.size += LABEL_GROWTH;
    const auto label = layer->addChild(DisplayUtil::createTextFieldFromStyle(style, "+" + std::to_string(stars)));
    label->name = "tourneyStarsAdded";
    const int color = stars > 0 ? LABEL_COLOR : NO_STARS_COLOR;
    label->color = LayoutManager::ask("Colors.txtScoreColors")[color].toInt();
    if (label->glow)
        label->glow->color = LayoutManager::ask("Colors.txtScoreFilterColors")[color].toInt();
    const double width = label->textBounds().width;
    const double right = to.x + button.width() / 2;
    // Lines up the text, not its wider box, with the button's right edge, counting on centred
    // text. With a box of 100, a text of 40 and an edge at 300, x is 300 - 100 + 30 = 230, and the
    // text spans 260 to 300.
    label->setPosition({right - label->width() + (label->width() - width) / 2, to.y - label->height() / 2});
    label->visible = false;
    // For three stars the last leaves at frame 20 and lands at 80; the label follows at 30 + 60 =
    // 90. With no stars it starts at once.
    const Duration wait = stars > 0 ? frames(FRAMES_BETWEEN_STARS * stars) + FLIGHT : frames(0);
    tween(label, FLIGHT)
        .delay(wait)
        .onStart({label, [label = label.get()] { label->visible = true; }})
        .x(label->x + width / 2)
        .onComplete({label, &Object::dispose});
}

} // namespace

void flyTourneyStars(MapScreen& map, int stars, int levelNo) {
    const Ref<Button> button = map.tourneyButton();
    const Ref<MapLevel3> level = map.map() ? map.map()->mapLevel(levelNo) : nullptr;
    // Without a visible button in a parent there is neither a goal nor a layer, so nothing plays.
    if (!button || !button->visible || !button->parent())
        return;
    const Ref<Sprite> layer = ref(button->parent());
    const Point to = centreOf(*button, *layer);
    // A level that is not on the map skips the flight only; the count comes after the same wait.
    if (level && level->level()) {
        const Point from = centreOf(*level->level(), *layer);
        for (int i = 0; i < stars; ++i)
            flyStar(layer, from, to, i);
    }
    showCount(layer, *button, to, stars);
}

} // namespace lumbrook
