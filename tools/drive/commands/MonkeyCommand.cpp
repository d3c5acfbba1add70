#include "drive/Arguments.h"
#include "drive/Driver.h"
#include "drive/Reach.h"
#include "drive/Registry.h"
#include "platform/display/Stage.h"

namespace lumbrook::drive {

namespace {

/// The game has stopped responding when it has offered no control for this long.
constexpr int PATIENCE_FRAMES = 60 * FRAMES_PER_SECOND;
constexpr int MAX_PAUSE_FRAMES = 30;
// Each is the chance of an action when those above it were not picked; the rest are taps anywhere.
constexpr double BACK_CHANCE = 0.05;
constexpr double CONTROL_CHANCE = 0.5;
constexpr double DRAG_CHANCE = 0.3;

/// Plays at random. Half its touches go to controls, which blind taps would seldom find.
class Monkey {
public:
    explicit Monkey(Driver& driver)
        : _driver(driver), _random(static_cast<std::uint64_t>(runtime().random() * std::numeric_limits<int>::max())) {}

    /// Returns the number of actions.
    int play(int frames) {
        const Clock& clock = runtime().clock();
        const std::int64_t end = clock.frame() + frames;
        int actions = 0;
        for (std::int64_t lastOffer = clock.frame(); clock.frame() < end; ++actions) {
            const std::optional<Point> control = anyControl();
            if (control)
                lastOffer = clock.frame();
            else if (clock.frame() - lastOffer > PATIENCE_FRAMES)
                fail("the game stopped responding: no control has been in reach since frame {}", lastOffer);
            act(control);
            _driver.step(_random.integer(0, MAX_PAUSE_FRAMES));
        }
        return actions;
    }

private:
    void act(std::optional<Point> control) {
        const Point from = anyPoint();
        if (_random.chance(BACK_CHANCE))
            _driver.back();
        else if (control && _random.chance(CONTROL_CHANCE))
            _driver.tap(*control);
        else if (_random.chance(DRAG_CHANCE))
            _driver.drag(from, anyPoint());
        else
            _driver.tap(from);
    }

    Point anyPoint() {
        return {_random.real() * _driver.stage().stageWidth(), _random.real() * _driver.stage().stageHeight()};
    }

    /// A control is an object that listens to touches.
    std::optional<Point> anyControl() {
        auto controls = touchables([](const DisplayObject& object) { return object.hasListener(TouchEvent::TOUCH); });
        for (; !controls.empty(); controls.pop_back()) {
            std::swap(controls[_random.integer(0, static_cast<int>(controls.size()) - 1)], controls.back());
            if (const std::optional<Point> point = reach(*controls.back()))
                return point;
        }
        return std::nullopt;
    }

    Driver& _driver;
    SeededRandom _random;
};

const Command MONKEY("monkey", [](Driver& driver, Arguments& arguments) {
    return Value::object({{"actions", Monkey(driver).play(arguments.count())}});
});

} // namespace

} // namespace lumbrook::drive
