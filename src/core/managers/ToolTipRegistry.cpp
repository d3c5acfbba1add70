/*
 * Binds each target to one tooltip and lets the target's touch events drive it. A Binding listens
 * on the target, decides in onTouch() whether the tooltip is asked for, and showAt() fades it in
 * and places it beside the finger. The registry holds the bindings and finds them by target;
 * disposing of a binding disposes of its tooltip. Bindings of disposed targets stay listed until
 * the next clearing or assignment of a new tooltip.
 */
#include "core/managers/ToolTipRegistry.h"

#include "platform/display/Touch.h"

namespace lumbrook {

namespace {

/// Where a tooltip of some length starts along one axis, for it to lie on one side of the finger and on the stage.
double startBeside(double finger, double offset, double length, Alignment::Edge side, double stageLength) {
    finger = std::trunc(finger);
    offset = std::trunc(offset);
    double start = 0;
    if (side == Alignment::Edge::Start)
        start = finger - length - offset;
    else if (side == Alignment::Edge::Center)
        start = finger - length / 2;
    else if (side == Alignment::Edge::End)
        start = finger + offset;
    // Staying on the stage wins over keeping clear of the finger: with the finger at 300, offset
    // 10, length 100 and a stage of 400, End asks for 310 and gets 300. The outer max() makes a
    // tooltip longer than the stage start at 0.
    return std::max(0.0, std::min(start, stageLength - length));
}

} // namespace

/// One target with its tooltip.
class ToolTipRegistry::Binding : public Object {
public:
    Binding(Ref<DisplayObject> tooltip, DisplayObject* target, ToolTipOptions options)
        : _tooltip(std::move(tooltip)), _target(target), _options(std::move(options)) {}

    const Ref<DisplayObject>& tooltip() const { return _tooltip; }
    /// Null once it is disposed.
    DisplayObject* target() const { return static_cast<DisplayObject*>(_target.get()); }

protected:
    void setUp() override {
        Object::setUp();
        // The tooltip may lie under the finger, where it must not take the touches meant for the
        // target.
        _tooltip->touchable = false;
        _tooltip->removeFromParent();
        target()->on(TouchEvent::TOUCH, this, &Binding::onTouch);
        target()->on(Event::REMOVED_FROM_STAGE, this, [this] { ToolTip::fadeOut(_tooltip); });
    }

    void onDispose() override {
        _tooltip->dispose();
        Object::onDispose();
    }

private:
    void onTouch(const TouchEvent& event) {
        const Touch* touch = event.touchOn(target());
        // The release is handled before the hit test, since a finger lifted over the target would
        // otherwise count as a press that stays on it.
        if (touch && _options.allowClick && touch->phase == TouchPhase::Ended)
            return ToolTip::fadeOut(_tooltip);
        // A press shows it while it stays on the target; a hover, wherever it is reported.
        const bool isAsked = touch && (_options.allowClick ? target()->hitTest(touch->locationIn(target())) != nullptr
                                                           : touch->phase == TouchPhase::Hover);
        if (isAsked)
            showAt(touch->position);
        else if (_tooltip->parent())
            ToolTip::fadeOut(_tooltip);
    }

    void showAt(Point finger) {
        const auto own = _options.parent.lock();
        const auto parent = own ? own : ToolTip::DEFAULT_PARENT.lock();
        if (!parent)
            return;
        // One that is still fading out stays as it is, and goes when its fade ends.
        if (!_tooltip->parent()) {
            if (const auto box = as<ToolTip>(_tooltip))
                box->update();
            ToolTip::fadeIn(_tooltip, parent);
        }
        const Point stage = AlignUtil::screenSize();
        const Point offset = _options.offset.value_or(ToolTip::DEFAULT_OFFSET);
        const Alignment align = _options.align.value_or(ToolTip::DEFAULT_ALIGN);
        // The place is worked out in stage coordinates and then converted, as the parent may
        // itself be moved or scaled. This runs on each touch event that asks for the tooltip, so
        // it follows the finger.
        _tooltip->setPosition(
            parent->globalToLocal({startBeside(finger.x, offset.x, _tooltip->width(), align.horizontal, stage.x),
                                   startBeside(finger.y, offset.y, _tooltip->height(), align.vertical, stage.y)}));
    }

    Ref<DisplayObject> _tooltip;
    Owner _target;
    ToolTipOptions _options;
};

void ToolTipRegistry::assignToolTip(ToolTip::Text text, Ptr<DisplayObject> target, const ToolTipOptions& options) {
    // A custom tooltip that is no ToolTip fails the cast and is replaced instead.
    if (const auto existing = as<ToolTip>(getToolTip(target))) {
        existing->setParameters(std::move(text), options);
        existing->update();
    } else
        assignCutomToolTip(make<ToolTip>(std::move(text), options), target, options);
}

void ToolTipRegistry::assignCutomToolTip(Ref<DisplayObject> tooltip, Ptr<DisplayObject> target,
                                         const ToolTipOptions& options) {
    // Clearing first keeps one binding per target. It disposes of the present tooltip, so that one
    // must not be passed in again.
    clearToolTip(target);
    if (target && !target->isDisposed())
        _bindings.push_back(make<Binding>(std::move(tooltip), target, options));
}

Ref<DisplayObject> ToolTipRegistry::getToolTip(Ptr<DisplayObject> target) const {
    const auto found = std::ranges::find(_bindings, target.get(), &Binding::target);
    // A null target must be ruled out here, because the search would match it with a binding whose
    // target has been disposed.
    return target && found != _bindings.end() ? (*found)->tooltip() : nullptr;
}

void ToolTipRegistry::clearToolTip(Ptr<DisplayObject> target) {
    // The tooltips of targets that have been disposed go on the same occasion.
    for (const auto& binding : _bindings) {
        if (!binding->target() || binding->target() == target)
            binding->dispose();
    }
    std::erase_if(_bindings, [](const auto& binding) { return binding->isDisposed(); });
}

void ToolTipRegistry::onDispose() {
    // The list is emptied before the bindings are disposed of, so none can be found through it
    // meanwhile.
    for (const auto& binding : std::exchange(_bindings, {}))
        binding->dispose();
    Object::onDispose();
}

} // namespace lumbrook
