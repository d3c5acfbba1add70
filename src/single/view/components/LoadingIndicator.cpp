/*
 * Covers the stage with clouds during a change of screen and later uncovers it. Showing puts the
 * indicator on the top layer and closes the clouds after a pause; hiding waits for them to close,
 * then opens them, and the end of the opening takes the indicator off. _isShown drops once hiding
 * goes ahead, before the clouds open, while _animationComplete and the screens manager's
 * isIndicatorReady stay false from a showing until its clouds have closed.
 */
#include "single/view/components/LoadingIndicator.h"

#include "core/events/ScreenEvent.h"
#include "core/managers/AssetsManager.h"
#include "core/managers/LayersManager.h"
#include "core/managers/ScreensManager.h"
#include "core/utils/AlignUtil.h"
#include "platform/clips/AnimationClip.h"
#include "platform/display/Quad.h"
#include "platform/tween/Tween.h"
#include "single/controller/Context.h"
#include "single/controller/FunnelController.h"

namespace lumbrook {

namespace {

constexpr Duration PAUSE = frames(10);
constexpr double CLOUDS_FPS = 20;
constexpr int CLOSED_FRAME = 10;
constexpr double CLOUDS_WIDTH = 2.5; // In widths of the stage.
constexpr double SHADE_ALPHA = 0.5;

} // namespace

void LoadingIndicator::setUp() {
    Sprite::setUp();
    Context::dispatcher().on(ScreenEvent::RESIZE, this, &LoadingIndicator::fitToStage);
}

void LoadingIndicator::show() {
    // Without the armature _isShown stays false, so a later hide does nothing either.
    if (_isShown || !Context::assetsManager().hasArmature("loadingAnim"))
        return;
    FunnelController::funnel("startCloudAnimation", true);
    if (!_shade)
        createChildren();
    fitToStage();
    Context::layersManager().addChild(ref(this), LayersManager::TOP_LAYER);
    if (_spinner) {
        _spinner->loop = true;
        _spinner->play();
        _spinner->visible = true;
    }

    // An opening still under way, or about to start, ends here: its end would otherwise take the cover off the new
    // change. What each showing waits for belongs to it alone.
    endScope(this);
    release(_showing);
    _showing = make<Object>();
    if (_clouds)
        _clouds->gotoAndStop(1);
    Context::screensManager().isIndicatorReady = false;
    // Has to come after endScope, which ends the calls waiting on this object and would take this
    // one with them.
    delayedCall(PAUSE, {this, &LoadingIndicator::closeClouds});
    _animationComplete = false;
    _isShown = true;
}

void LoadingIndicator::hide() {
    // Drops a retry that is still waiting, so repeated calls don't pile up.
    killDelayedCalls(this, &LoadingIndicator::hide);
    if (!_isShown)
        return;
    // Until the clouds have closed, asked again now and then.
    if (!_animationComplete) {
        delayedCall(PAUSE, {this, &LoadingIndicator::hide});
        return;
    }
    killDelayedCalls(this, &LoadingIndicator::closeClouds);
    FunnelController::funnel("endCloudAnimation", true);
    if (_spinner) {
        _spinner->stop();
        _spinner->visible = false;
    }
    // _isShown is false during this pause and the opening, so a new show is accepted and starts
    // over.
    delayedCall(PAUSE, {this, &LoadingIndicator::openClouds});
    _isShown = false;
}

void LoadingIndicator::createChildren() {
    _shade = add<Quad>(AlignUtil::STAGE_WIDTH, AlignUtil::STAGE_HEIGHT, 0);
    _shade->alpha = SHADE_ALPHA;

    const AssetsManager& assets = Context::assetsManager();
    _clouds = addChild(assets.createAnimationClip("clouds", "Loading"));
    if (_clouds) {
        // The width is measured on the closed frame, before any scaling, and the clip then goes
        // back to its first frame. On a stage 1000 wide, clouds 500 wide get a scale of 2.5 * 1000
        // / 500 = 5.
        _clouds->gotoAndStop(CLOSED_FRAME);
        _clouds->setScale(CLOUDS_WIDTH * AlignUtil::STAGE_WIDTH / _clouds->width());
        _clouds->setPosition(AlignUtil::screenCenter());
        _clouds->gotoAndStop(1);
    }
    _spinner = addChild(assets.createAnimationClip("loading", "Loading"));
}

void LoadingIndicator::fitToStage() {
    // A resize can come before the first show, when there are no children yet.
    if (_shade)
        _shade->setSize(AlignUtil::STAGE_WIDTH, AlignUtil::STAGE_HEIGHT);
    if (_spinner)
        _spinner->setPosition(AlignUtil::screenCenter());
}

void LoadingIndicator::closeClouds() {
    AssetsManager::playAnimationClipSequence(_clouds, "close", {_showing, [this] { onClosed(); }}, {.fps = CLOUDS_FPS});
}

void LoadingIndicator::onClosed() {
    // From here on a waiting hide goes ahead at its next retry.
    _animationComplete = true;
    Context::screensManager().isIndicatorReady = true;
}

void LoadingIndicator::onOpened() {
    _animationComplete = true;
    Context::screensManager().isIndicatorReady = true;
    // The children stay attached to the indicator, so the next show uses them again.
    removeFromParent();
}

void LoadingIndicator::openClouds() {
    AssetsManager::playAnimationClipSequence(_clouds, "open", {_showing, [this] { onOpened(); }});
}

} // namespace lumbrook
