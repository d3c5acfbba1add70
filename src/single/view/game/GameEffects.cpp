/*
 * Makes clips and pictures, plays sounds and shows short-lived effects for the views of a level,
 * looking the managers up through Context at each call, so that no state is kept here. A faded
 * object, a banner or a floating number is disposed of at the end of its own animation, so callers
 * need not clear it away. playBanner also puts a background screen up with its clip and takes it
 * down when the clip is finished.
 */
#include "single/view/game/GameEffects.h"

#include "core/managers/AssetsManager.h"
#include "core/managers/LayersManager.h"
#include "core/managers/LayoutManager.h"
#include "core/managers/PopUpManager.h"
#include "core/managers/ScreensManager.h"
#include "core/managers/SoundsManager.h"
#include "core/ui/ViewBuilder.h"
#include "core/utils/AlignUtil.h"
#include "core/utils/DisplayUtil.h"
#include "platform/clips/AnimationClip.h"
#include "platform/display/Image.h"
#include "platform/display/TextField.h"
#include "platform/tween/Timeline.h"
#include "platform/tween/Tween.h"
#include "single/controller/Context.h"
#include "single/model/vos/BubbleTypes.h"
#include "single/view/GameApp.h"
#include "single/view/screens/GameScreen.h"

namespace lumbrook::GameEffects {

namespace {

constexpr Duration TITLE_DELAY = frames(8);
constexpr Duration TITLE_GROWTH = frames(18);
constexpr Duration TITLE_EXIT = frames(12);
constexpr double TEXT_RISE = 30;
constexpr int WHITE = 0xFFFFFF;

/// Clips carry no lettering, so a banner's words are laid over it and come and go with it.
void addTitle(AnimationClip& banner, std::string_view name) {
    const Ref<TextField> title = ViewBuilder(&banner, "Banner").label(name, lang(fmt::format("banner_{}", name)));
    // The title is first placed at the middle of its own box and then given its pivot there, so
    // that it grows from its middle without shifting.
    title->setPosition(title->bounds().center());
    title->alignPivot();
    // The length follows from the clip's own frame rate: 60 frames at 30 fps make 2 seconds. The
    // fade-out is set back from that end by its own length and two more frames, so the words are
    // gone just before the clip completes.
    const Duration length = seconds(banner.totalFrames() / banner.fps());
    tweenFrom(title, TITLE_GROWTH).scale(0).ease(ease::BACK_OUT).delay(TITLE_DELAY);
    tween(title, TITLE_EXIT).alpha(0).delay(length - TITLE_EXIT - frames(2));
}

} // namespace

void playSound(std::string_view id, double volume) {
    Context::soundsManager().playSound(id, volume);
}

Ref<Image> createImage(std::string_view texture) {
    const auto image = make<Image>(Context::assetsManager().getTexture(texture));
    image->alignPivot();
    return image;
}

Ref<AnimationClip> createBubbleClip(std::string_view name) {
    return Context::assetsManager().createAnimationClip(name, "Bubbles");
}

Ref<AnimationClip> createBasicClip(std::string_view name, std::string_view bundle) {
    const AssetsManager& assets = Context::assetsManager();
    // The level that ends the first run is won while its bundle is still the only one loaded.
    return assets.createAnimationClip(name, bundle, !assets.hasAnimationClip(name, bundle));
}

void fadeAway(const Ref<DisplayObject>& object, double frameCount) {
    if (object)
        tween(object, frames(frameCount)).alpha(0).onComplete({object, &Object::dispose});
}

Ref<AnimationClip> playBanner(std::string_view name, double scale, int limitMillis, Action onDone) {
    const Ref<AnimationClip> banner = createBasicClip(name, "LevelEndings");
    // Returning before the background screen is added matters: without a banner nothing would take
    // it down again.
    if (!banner)
        return nullptr;
    addTitle(*banner, name);
    banner->name = name;
    banner->touchable = false;
    banner->setScale(scale);
    banner->setPosition(AlignUtil::screenCenter());
    banner->play();
    Context::popUpManager().addBackgroundScreen();
    Context::layersManager().addChild(banner, LayersManager::TOP_LAYER);

    // The clip's end and the time limit share this ending. The background screen goes before
    // onDone runs, so onDone finds the screen without it.
    const Action finish(banner, [clip = banner.get(), onDone] {
        clip->dispose();
        Context::popUpManager().removeBackgroundScreen();
        onDone();
    });
    banner->on(Event::COMPLETE, banner.get(), [finish] { finish(); });
    delayedCall(milliseconds(limitMillis), finish);
    return banner;
}

void floatText(std::string text, Point pos, int color) {
    GameScreen* screen = gameScreen();
    if (!screen)
        return;
    const Ref<TextField> label = screen->addChild(
        DisplayUtil::createTextFieldFromStyle(LayoutManager::askStyle("GameScreen.txtScore"), std::move(text)));
    // A colour of play has its own text and glow; any other is white with a black glow.
    const bool isPlayColor = BubbleTypes::isPlayColor(color);
    // Play colours count from 1 and the layout's lists from 0, so colour 3 takes entry 2.
    label->color = isPlayColor ? LayoutManager::ask("Colors.txtScoreColors")[color - 1].toInt() : WHITE;
    if (label->glow)
        label->glow->color = isPlayColor ? LayoutManager::ask("Colors.txtScoreFilterColors")[color - 1].toInt() : 0;
    label->alignPivot();
    // Whole on the screen: the outer pots reach its edges, where half of the points would be cut off.
    const double margin = label->textBounds().width / 2;
    // On a stage 640 wide, a text 80 wide asked for at x 10 is put at 40, and one at x 630 at 600.
    // The text may not be wider than the stage, since std::clamp needs its bounds in order.
    label->setPosition({std::clamp(pos.x, margin, AlignUtil::STAGE_WIDTH - margin), pos.y});
    const Duration overlap = seconds(-0.1);
    // With the overlap the swelling runs from 0 to 0.3 s, the rise from 0.2 to 0.8 s and the fade
    // from 0.7 to 1.0 s, after which the label is disposed of.
    timeline(label)
        .append(tweenFrom(label, seconds(0.3)).scale(0))
        .append(tween(label, seconds(0.6)).y(pos.y - TEXT_RISE), overlap)
        .append(tween(label, seconds(0.3)).alpha(0), overlap)
        .onComplete({label, &Object::dispose});
}

GameScreen* gameScreen() {
    const Ref<GameScreen> screen = as<GameScreen>(Context::screensManager().getScreen(GameApp::GAME_SCREEN));
    // A game screen without a background counts as absent, because Pot adds its pictures to that
    // background with no check of its own.
    return screen && screen->background() ? screen.get() : nullptr;
}

} // namespace lumbrook::GameEffects
