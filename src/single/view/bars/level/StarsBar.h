#pragma once

#include "platform/display/Sprite.h"

#include <array>

namespace lumbrook {

class LinearProgress;
struct GameEvent;

/// The attempt's three stars over a meter of its score. Each star stands at the end of a quarter of the meter, however
/// far apart their scores are.
class StarsBar : public Sprite {
public:
    int currentStars() const { return _currentStars; }
    const LinearProgress& meter() const { return *_starsBar; }

protected:
    void setUp() override;

private:
    static constexpr int STAR_COUNT = 3;

    void onStartGame(const GameEvent& event);
    void onScore();
    void showStars(int count);
    void achieveStar(int star);

    Ref<LinearProgress> _starsBar;
    std::array<Ref<LinearProgress>, STAR_COUNT> _stars;
    std::array<int, STAR_COUNT> _thresholds{};
    int _currentStars = 0;
    // Where the current quarter begins, as a score and as a value of the meter.
    double _previousBarThreshold = 0;
    double _currentBarThreshold = 0;
};

} // namespace lumbrook
