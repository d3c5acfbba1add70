/*
 * Animates a whole number in a text field. setText() starts a tween that feeds the values in
 * between to show(), which stores the number, writes it through the optional transform and plays
 * the step sound. The stored number is where the next count starts, so a count that is broken off
 * goes on from the number it had reached.
 */
#include "core/ui/TweenedTextField.h"

#include "core/managers/SoundsManager.h"
#include "platform/data/Numbers.h"
#include "platform/display/TextField.h"
#include "platform/tween/Tween.h"

namespace lumbrook {

TweenedTextField::TweenedTextField(Ref<TextField> field, std::string_view delayType, Duration duration,
                                   Transform transform, Action onComplete)
    : _field(std::move(field)), _isFixed(delayType == FIXED_DELAY), _duration(duration),
      _transform(std::move(transform)), _onComplete(std::move(onComplete)) {
    // Without a duration of its own it keeps the default of its type at this moment.
    if (_duration.frames == 0)
        _duration = _isFixed ? FIXED_TWEEN_DURATION : VARIABLE_TWEEN_DURATION;
}

Tween& TweenedTextField::setText(double value) {
    killTweensOf(this);
    const int target = toInt32(value);
    // The empty tween still carries the completion callback, so a caller gets its report whether
    // or not the number changes.
    if (target == _currentValue)
        return tween(this, {}).onComplete(_onComplete);
    // A variable count spends its duration once per unit: from 10 to 250 at 0.003 seconds takes
    // 240 * 0.003, or 0.72 seconds.
    const double change = std::abs(static_cast<double>(target) - _currentValue);
    const auto shown = [this] { return _currentValue; };
    const auto step = [this](double stepValue) { show(toInt32(stepValue)); };
    return tween(this, _isFixed ? _duration : _duration * change)
        .property("value", shown, step, target)
        .ease(_easing)
        .onComplete(_onComplete);
}

void TweenedTextField::clear() {
    _currentValue = 0;
    if (_field)
        _field->setText({});
}

void TweenedTextField::onDispose() {
    killTweensOf(this);
    _field = nullptr;
    _transform = {};
    _onComplete = {};
    _easing = ease::LINEAR;
    _sounds.reset();
    Object::onDispose();
}

void TweenedTextField::setSound(std::string id, Ptr<SoundsManager> sounds) {
    _sound = std::move(id);
    _sounds = ref(sounds.get());
}

void TweenedTextField::show(int value) {
    _currentValue = value;
    if (!_field)
        return;
    _field->setText(_transform ? _transform(value) : std::to_string(value));
    if (const auto sounds = _sounds.lock(); sounds && !_sound.empty())
        sounds->playSound(_sound);
}

} // namespace lumbrook
