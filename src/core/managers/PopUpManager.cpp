/*
 * Opens, animates and closes panels, and keeps one dimming quad behind those that lock the
 * background. createPanel() subscribes to a panel's events before it runs init(), so "content
 * ready" leads to openPanel() and "close" to closePanel(). A closing with a transition plays out
 * first, and a delayed call then removes or hides the panel; otherwise a removal happens at once.
 * Flags on the panel itself carry the state between these steps, so that a nested or repeated call
 * can tell what has been done already.
 */
#include "core/managers/PopUpManager.h"

#include "core/events/PanelEvent.h"
#include "core/events/ScreenEvent.h"
#include "core/managers/LayersManager.h"
#include "core/managers/SoundsManager.h"
#include "core/ui/GenericAlert.h"
#include "platform/display/Quad.h"
#include "platform/tween/Tween.h"

namespace lumbrook {

namespace {

// Silent when no sounds manager is alive or the id is empty, so callers need not check either.
void playSound(const std::string& id) {
    if (const auto sounds = PopUpManager::SOUNDS_MANAGER.lock(); sounds && !id.empty())
        sounds->playSound(id, PopUpManager::SOUND_VOLUME);
}

// Adds to a tween only what the pose sets; the rest of the panel is left alone. A coordinate is
// its fixed part plus a number of stage sizes: with PANEL_SLIDE_BOTTOM on a stage 800 high, y is
// 100 + 1 * 800 = 900, and x is not tweened.
Tween& posed(Tween& motion, const PanelPose& pose) {
    const Point stage = PopUpManager::SLIDE_STAGE.value_or(AlignUtil::screenSize());
    if (pose.x)
        motion.x(*pose.x + pose.stages.x * stage.x);
    if (pose.y)
        motion.y(*pose.y + pose.stages.y * stage.y);
    if (pose.scale)
        motion.scale(*pose.scale);
    if (pose.alpha)
        motion.alpha(*pose.alpha);
    return motion;
}

// The offsets mean two things: for a centred panel they are a shift from the centre, for any other
// they are the position itself. Without them, a panel that is not centred stays where it is.
void place(Panel& panel, bool fit) {
    if (!panel.centerOnScreen)
        panel.setPosition(panel.offsets.value_or(panel.position()));
    else if (fit)
        AlignUtil::fit(AlignUtil::stageRect(), &panel, true, 1, false, panel.offsets.value_or(Point()));
    else
        AlignUtil::centerMiddle(AlignUtil::stageRect(), &panel, panel.offsets.value_or(Point()));
}

} // namespace

// A null layers manager is passed on as a null container, so that the other constructor does the
// throwing for both.
PopUpManager::PopUpManager(Ptr<LayersManager> layers, Ptr<EventDispatcher> dispatcher, int layerNo, bool resizeSupport)
    : PopUpManager(layers ? Ptr<Sprite>(layers->getLayer(layerNo)) : nullptr, dispatcher, layerNo, resizeSupport) {}

PopUpManager::PopUpManager(Ptr<Sprite> container, Ptr<EventDispatcher> dispatcher, [[maybe_unused]] int layerNo,
                           bool resizeSupport)
    : _layer(container ? ref(container.get()) : nullptr), _dispatcher(ref(dispatcher.get())),
      _resizeSupport(resizeSupport) {
    if (!_layer)
        throw std::invalid_argument("Invalid layers manager parent");
}

void PopUpManager::setUp() {
    ToolTipRegistry::setUp();
    if (!SLIDE_STAGE)
        SLIDE_STAGE = AlignUtil::screenSize();
    if (_resizeSupport)
        _dispatcher->on(ScreenEvent::RESIZE, this, &PopUpManager::onResize);
}

void PopUpManager::onDispose() {
    // The application is ending: what was to follow a closing panel must not run any more.
    for (const auto& child : _layer->children()) {
        if (const auto panel = as<Panel>(child))
            panel->_onClose = {};
    }
    _layer->disposeChildren();
    // The list holds references of its own, so it has to be emptied as well for the panels to be
    // let go.
    _panels.clear();
    release(_dimmer);
    _dispatcher.reset();
    ToolTipRegistry::onDispose();
}

void PopUpManager::createPanel(const Ref<Panel>& panel, PanelOptions options) {
    panel->name = panel->id = std::move(options.id);
    panel->initObj = std::move(options.initObj);
    panel->offsets = options.offsets;
    panel->centerOnScreen = options.centerOnScreen;
    panel->fitToScreen = options.fitToScreen;
    panel->lockBackground = options.lockBackground;
    panel->sounds = std::move(options.sounds);
    panel->transition = options.transition;
    // Hidden until openPanel() has placed it, so that a panel still waiting for its content does
    // not show.
    panel->visible = false;
    (options.parent ? options.parent : _layer)->addChild(panel);
    if (options.autoOpen)
        panel->on(PanelEvent::ON_CONTENT_READY, this, &PopUpManager::onContentReady);
    // Both listeners are in place before init(), which may already send these events.
    panel->on(PanelEvent::ON_CLOSE, this, &PopUpManager::onPanelClose);

    // While this is set, closePanel() only marks the panel as leaving and does not dispose of it
    // under its own running init().
    panel->_isBeingCreated = true;
    try {
        panel->init();
    } catch (...) {
        // A half-built panel must not stay behind, blocking the game.
        releaseLock(*panel);
        removePanel(panel);
        throw;
    }
    panel->_isBeingCreated = false;

    // A panel closed during its init() is removed here, and one disposed of by then is not listed.
    // The list is joined only now, so a panel that opens within init() is not yet in panels() when
    // PANEL_OPENED is sent.
    if (panel->_isLeaving)
        removePanel(panel);
    else if (!panel->isDisposed())
        _panels.push_back(panel);
}

Ref<Alert> PopUpManager::createAlert(std::string message, int buttons, std::string title,
                                     std::optional<Point> offsets) {
    if (!GENERIC_ALERT)
        throw std::logic_error("GENERIC_ALERT not set");
    const GenericAlertParts& parts = *GENERIC_ALERT;
    const auto alert = make<GenericAlert>();
    GenericAlertInit init{{.supportTexture = parts.supportTexture,
                           .supportGrid = parts.supportGrid,
                           .supportLayout = parts.supportLayout,
                           .title = std::move(title),
                           .titleStyle = parts.titleStyle,
                           .message = std::move(message),
                           .messageStyle = parts.messageStyle,
                           .buttons = alert->makeButtons(buttons),
                           .buttonsGap = parts.buttonsGap}};
    // The options left out keep their defaults: the alert is centred, locks the background, opens
    // when its content is ready and, having no transition, appears at once.
    createPanel(alert, {.id = "genericAlert", .initObj = std::move(init), .offsets = offsets});
    return alert;
}

// Both events bubble, so they may come from a panel embedded in the one that is listened to.
void PopUpManager::onContentReady(const PanelEvent& event) {
    if (event.target == event.currentTarget)
        openPanel(event.panel);
}

void PopUpManager::onPanelClose(const PanelEvent& event) {
    if (event.target == event.currentTarget)
        closePanel(event.panel);
}

void PopUpManager::openPanel(Ptr<Panel> panel) {
    if (!panel || panel->isDisposed() || panel->_isLeaving)
        return;
    // The exchange lets a panel take the lock once, however often it is opened, so that
    // releaseLock() gives back exactly one request.
    if (panel->lockBackground && !std::exchange(panel->_holdsLock, true)) {
        addBackgroundScreen();
        // The dimmer has just gone on top of the layer, so the panel is added to its parent again
        // to come above it.
        if (Sprite* parent = panel->parent())
            parent->addChild(ref(panel.get()));
    }
    // An earlier motion has to end before the pose is reset, or it would go on overwriting scale,
    // alpha and position. The reset in turn comes before place(), which may scale the panel to
    // fit.
    finishMotion(*panel);
    panel->setScale(1);
    panel->alpha = 1;
    panel->visible = true;
    panel->_isOpen = true;
    place(*panel, panel->fitToScreen);
    panel->onPlaced();
    // Comes after place(), because the opening runs from the pose to the state the panel has now.
    if (panel->transition)
        playOpening(*panel);
    _dispatcher->dispatch(PanelEvent::PANEL_OPENED, {.panel = ref(panel.get())});
}

void PopUpManager::playOpening(Panel& panel) {
    const auto announce = [&panel] { panel.dispatch(PanelEvent::ON_OPEN_TRANSITION_COMPLETE); };
    const auto& [opening, closing] = *panel.transition;
    panel.openTransition = posed(tweenFrom(&panel, TRANSITION_DURATION), opening).onComplete({&panel, announce}).ref();
    // It takes the panel's state when it is played.
    if (closing)
        panel.closeTransition = posed(tween(&panel, TRANSITION_DURATION), *closing).paused().ref();
    // The common sounds stand in only when the panel has none of its own and both of them are set.
    if (!panel.sounds && !PANEL_OPEN_SOUND.empty() && !PANEL_CLOSE_SOUND.empty())
        panel.sounds = PanelSounds{PANEL_OPEN_SOUND, PANEL_CLOSE_SOUND};
    if (panel.sounds)
        playSound(panel.sounds->open);
}

void PopUpManager::finishMotion(Panel& panel) {
    for (auto* motion : {&panel.openTransition, &panel.closeTransition}) {
        if (const auto held = std::exchange(*motion, nullptr)) {
            // Only a motion under way is taken to its end. A closing tween that is still paused is
            // just killed, as seeking it would throw the panel into its closed pose.
            if (held->isPlaying())
                held->seek(held->duration());
            held->kill();
        }
    }
}

void PopUpManager::closePanel(Ptr<Panel> panel, bool remove) {
    if (!panel || panel->_isLeaving)
        return;
    // Keeps the panel alive through this call, since the list may have held the last reference.
    const auto held = ref(panel.get());
    if (remove) {
        panel->_isLeaving = true;
        panel->touchable = false;
        std::erase(_panels, held);
    }
    // The lock goes at the start of the closing, so what lies behind is free again while the panel
    // is still moving out.
    releaseLock(*panel);
    if (panel->_isBeingCreated || panel->isDisposed())
        return; // One that is still in init() is removed when that has returned.
    // Only an open panel plays its closing. One that was never opened, or was hidden before, is
    // removed without it.
    if (std::exchange(panel->_isOpen, false) && (panel->closeTransition || panel->openTransition))
        playClosing(*panel, remove);
    else if (remove)
        removePanel(panel);
}

void PopUpManager::playClosing(Panel& panel, bool remove) {
    const bool hasOwnClosing = panel.closeTransition != nullptr;
    if (hasOwnClosing) {
        if (const auto opening = panel.openTransition; opening && opening->isPlaying()) {
            opening->seek(opening->duration());
            opening->kill();
        }
        panel.closeTransition->restart();
    } else {
        // A panel still on its way in snaps open first, then takes the whole time to go back.
        panel.openTransition->seek(panel.openTransition->duration());
        panel.openTransition->reverse();
    }
    // Timed apart from the tween, which the panel's own tweens could displace.
    const auto finish = [this, &panel, remove] {
        if (remove)
            removePanel(&panel);
        else if (!panel._isOpen)
            panel.visible = false;
    };
    delayedCall(TRANSITION_DURATION, {this, finish}).in(&panel);
    panel.dispatch(PanelEvent::ON_CLOSE_TRANSITION_START);
    playSound(hasOwnClosing ? PANEL_CLOSE_SOUND : panel.sounds.value_or(PanelSounds()).close);
}

void PopUpManager::closeAllPanels() {
    // Goes through a copy, because closePanel() erases from the list.
    for (const auto& panel : std::vector(_panels))
        closePanel(panel);
}

void PopUpManager::removePanel(Ptr<Panel> panel) {
    if (!panel)
        return;
    const auto held = ref(panel.get());
    std::erase(_panels, held);
    if (panel->isDisposed())
        return;
    // A close callback that belongs to the panel itself would be silenced by its disposal.
    if (panel->_onClose.owner() == panel.get()) {
        panel->removeFromParent();
        // The field is emptied before the callback runs, so it cannot be run a second time from
        // there.
        std::exchange(panel->_onClose, {})();
    }
    panel->dispose();
    _dispatcher->dispatch(PanelEvent::PANEL_CLOSED, {.panel = held});
}

void PopUpManager::onResize() {
    for (const auto& panel : std::vector(_panels)) {
        // A slide still under way would carry the panel on to where it was to rest on the old stage.
        if (const auto opening = panel->openTransition; opening && opening->isPlaying())
            opening->complete();
        place(*panel, true);
        panel->onResize();
    }
    resizeBackgroundScreen();
}

void PopUpManager::releaseLock(Panel& panel) {
    if (std::exchange(panel._holdsLock, false))
        removeBackgroundScreen();
}

void PopUpManager::addBackgroundScreen(double alpha) {
    if (!_dimmer) {
        _dimmer = make<Quad>(1, 1, BACKGROUND_SCREEN_COLOR);
        _dimmer->alpha = BACKGROUND_SCREEN_ALPHA;
    }
    if (alpha > 0)
        _dimmer->alpha = alpha;
    resizeBackgroundScreen();
    ++_lockCount;
    // Adding it again moves it above everything in the layer, which is why openPanel() then lifts
    // its panel.
    _layer->addChild(_dimmer);
}

void PopUpManager::removeBackgroundScreen() {
    if (!_dimmer)
        return;
    // The first test keeps the count from going below zero. From 2 requests to 1 the dimmer stays
    // and is lowered; from 1 to 0 it leaves the layer but is kept for the next request.
    if (_lockCount == 0 || --_lockCount == 0) {
        _dimmer->removeFromParent();
        return;
    }
    _dimmer->alpha = BACKGROUND_SCREEN_ALPHA;
    lowerBackgroundScreen();
}

// With panels A and B both locking, the layer is A, dimmer, B. When B closes it no longer holds
// the lock, the dimmer is taken out, and A is the one holder at index 0, so the order becomes
// dimmer, A, B.
void PopUpManager::lowerBackgroundScreen() {
    int index = std::max(0, _layer->childIndex(_dimmer) - 1);
    _dimmer->removeFromParent();
    int holders = 0;
    int topHolder = 0;
    for (int child = 0; child < _layer->numChildren(); ++child) {
        if (const auto panel = as<Panel>(_layer->childAt(child)); panel && panel->_holdsLock) {
            ++holders;
            topHolder = child;
        }
    }
    // When only panels ask for it, it goes right behind the uppermost of them, whatever else is in the layer: one step
    // down could leave that panel dimmed and out of reach for good.
    if (holders == _lockCount)
        index = topHolder;
    _layer->addChildAt(_dimmer, index);
}

void PopUpManager::resizeBackgroundScreen() {
    if (_dimmer)
        _dimmer->setSize(AlignUtil::STAGE_WIDTH, AlignUtil::STAGE_HEIGHT);
}

} // namespace lumbrook
