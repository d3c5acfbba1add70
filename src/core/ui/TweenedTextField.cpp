#include "core/ui/TweenedTextField.h"

#include "core/managers/SoundsManager.h"
#include "platform/data/Numbers.h"
#include "platform/display/TextField.h"
#include "platform/tween/Tween.h"

namespace lumbrook {

TweenedTextField::TweenedTextField(Ref<TextField> field, DelayType delayType, Duration duration, Transform transform,
                                   Action onComplete)
    : _field(std::move(field)), _delayType(delayType), _duration(duration), _transform(std::move(transform)),
      _onComplete(std::move(onComplete)) {
    if (_duration.frames == 0)
        _duration = delayType == FIXED_DELAY ? FIXED_TWEEN_DURATION : VARIABLE_TWEEN_DURATION;
}

void TweenedTextField::setText(int value) {
    killTweensOf(this);
    if (value == _currentValue) {
        tween(this, {}).onComplete(_onComplete);
        return;
    }
    const double change = std::abs(static_cast<double>(value) - _currentValue);
    const auto shown = [this] { return _currentValue; };
    const auto step = [this](double stepValue) { show(toInt32(stepValue)); };
    tween(this, _delayType == FIXED_DELAY ? _duration : _duration * change)
        .property("value", shown, step, value)
        .ease(_easing)
        .onComplete(_onComplete);
}

void TweenedTextField::clear() {
    _currentValue = 0;
    _field->setText({});
}

void TweenedTextField::setSound(std::string id, Ptr<SoundsManager> sounds) {
    _sound = std::move(id);
    _sounds = ref(sounds.get());
}

void TweenedTextField::show(int value) {
    _currentValue = value;
    _field->setText(_transform ? _transform(value) : std::to_string(value));
    if (const auto sounds = _sounds.lock())
        sounds->playSound(_sound);
}

} // namespace lumbrook
