#pragma once

#include "platform/data/Bytes.h"
#include "platform/data/Value.h"

#include <functional>

namespace lumbrook::fuzz {

/// The whole game with its stand-in server and baked content, started once in the process and run until its start
/// screen takes input. The targets that feed the game's own loading code share it; what one input leaves behind is
/// what the next starts from, as in a long session.
class FuzzGame {
public:
    static FuzzGame& instance();

    /// The package's game data and the server's first init answer.
    const Value& gameData() const { return _gameData; }
    const Value& initAnswer() const { return _initAnswer; }

    /// The next init call gets these bytes for an answer, whatever the server would say.
    void answerNextInit(Bytes body);

    /// Runs `work` as the game runs a frame's: an exception that escapes it is a finding.
    static void guard(const std::function<void()>& work);
    /// Steps until the condition holds; a finding, named by `what`, when it does not within `maxFrames`.
    static void stepUntil(const std::function<bool()>& condition, int maxFrames, std::string_view what);
    /// Steps on for a while, and leaves the start-up idle again.
    static void settle(int frames);

private:
    FuzzGame();

    Value _gameData;
    Value _initAnswer;
};

} // namespace lumbrook::fuzz
