#pragma once

#include "drive/TextFit.h"
#include "launch/Launch.h"
#include "platform/data/Value.h"
#include "platform/display/Geometry.h"
#include "platform/net/Network.h"

#include <optional>
#include <set>

namespace lumbrook {
class Button;
class DisplayObject;
class Renderer;
class Window;
} // namespace lumbrook

namespace lumbrook::drive {

/// The whole game on a virtual clock, played by touches. It draws only when asked.
///
/// Whatever cannot be done throws, and so does a step in which the game let an exception escape.
class Driver {
public:
    struct Options {
        LaunchOptions launch;
        /// Makes a fresh data folder a guest who has won this many levels.
        std::optional<int> player;
        Network::Condition network = Network::Condition::Up;
        /// Also holds texts to their letters' ink: see `setFitStrict`.
        bool isFitStrict = false;
    };

    explicit Driver(const Options& options);
    ~Driver();

    Stage& stage() const { return _launch.stage(); }
    Launch& launch() { return _launch; }

    void step(int frames = 1);
    /// Steps until the condition holds. False when it still does not after `maxFrames`.
    bool stepUntil(const std::function<bool()>& condition, int maxFrames);
    /// While set, runs in place of each step. It has to call the function it is given.
    std::function<void(const std::function<void()>& step)> aroundStep;

    void tap(Point position);
    /// Waits a few seconds for the object to come to rest within reach. "shopPanel/closeButton" names it with an
    /// ancestor.
    void tap(std::string_view name);
    void drag(Point from, Point to);
    void back();

    /// Draws the stage as it is now.
    Renderer& draw();
    /// While on, every step that no benchmark weighs is drawn and pictures are readied ahead, as in a window in front.
    void setWindowed(bool isWindowed);

    /// The texts seen so far that did not fit their boxes.
    const std::set<std::string>& overflowingTexts();
    /// While on, a text also overflows when its letters, accents and descenders included, leave its box over two lines
    /// or more, or lie out of place on the art under them or beside them (see Misfits), and so do a pop-up's control
    /// on its frame's wood and a pop-up off centre.
    void setFitStrict(bool isStrict) { _isFitStrict = isStrict; }
    /// Writes the wall clock into the data folder, for the next run to go on from.
    void saveClock() const;

private:
    void seedPlayer(int levelsWon);
    void noteOverflows();
    void noteOverflows(const DisplayObject& object);

    std::filesystem::path _clockFile;
    bool _isFresh;
    Launch _launch;
    std::unique_ptr<Window> _window;
    bool _isWindowed = false;
    bool _isFitStrict;
    std::set<std::string> _overflowingTexts;
    Misfits _misfits;
};

} // namespace lumbrook::drive
