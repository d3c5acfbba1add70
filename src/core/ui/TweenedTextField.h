#pragma once

#include "platform/data/Numbers.h"
#include "platform/runtime/Callback.h"
#include "platform/tween/Duration.h"
#include "platform/tween/Ease.h"

#include <string>

namespace lumbrook {

class SoundsManager;
class TextField;
class Tween;

/// Counts the whole number in a text field up or down over time.
class TweenedTextField : public Object {
public:
    // The duration is that of every change, or of each unit of a change. Any other delay type counts as the latter.
    static constexpr std::string_view FIXED_DELAY = "fixedDelay";
    static constexpr std::string_view VARIABLE_DELAY = "variableDelay";
    using Transform = std::function<std::string(int)>;

    static inline Duration VARIABLE_TWEEN_DURATION = seconds(0.003);
    static inline Duration FIXED_TWEEN_DURATION = seconds(1.5);

    /// A duration of 0 means the default of the delay type as it is now. `onComplete` runs at the end of every count.
    explicit TweenedTextField(Ref<TextField> field, std::string_view delayType = VARIABLE_DELAY, Duration duration = {},
                              Transform transform = {}, Action onComplete = {});

    int currentValue() const { return _currentValue; }
    int text() const { return _currentValue; }
    /// Counts to a value, cut to a whole number. The count ends at once when it is on show already.
    Tween& setText(double value);
    /// Shows a value at once.
    void initialText(double value) { show(toInt32(value)); }
    /// Blanks the field and starts again from 0.
    void clear();
    void setEasing(Ease easing) { _easing = easing; }
    /// A sound for every step of a count.
    void setSound(std::string id, Ptr<SoundsManager> sounds);
    /// Where the number is written.
    const Ref<TextField>& targetTextField() const { return _field; }

protected:
    /// Stops a count that is running.
    void onDispose() override;

private:
    void show(int value);

    Ref<TextField> _field;
    bool _isFixed;
    Duration _duration;
    Transform _transform;
    Action _onComplete;
    Ease _easing = ease::LINEAR;
    std::string _sound;
    Weak<SoundsManager> _sounds;
    int _currentValue = 0;
};

} // namespace lumbrook
