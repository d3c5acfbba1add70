#pragma once

#include "platform/data/Value.h"

#include <optional>

namespace lumbrook::drive {

class Arguments;
class Driver;

/// Runs the commands on standard input and prints a line of JSON for each.
///
/// Two commands are its own. `remember KEY NAME` keeps a value of the state, for which later words may hold `$NAME`,
/// `$NAME+N` or `$NAME-N`. `restart [FLAGS]` asks for a new process, which takes up the script at the next line.
/// `unless KEY VALUE COMMAND...` runs the command only while the state does not match, for steps that chance may
/// have made needless.
class Script {
public:
    struct Outcome {
        bool isOk = true;
        std::optional<std::vector<std::string>> restartFlags;
    };

    /// `progress` is that of the script before a restart, or absent. A strict script fails on missing content.
    Script(Driver& driver, const Value& progress, bool isStrict);

    Outcome run();
    Value progress() const;

    static void printFailure(std::string_view error, int line = 0);

private:
    Value runCommand(Arguments& arguments);
    std::string substitute(const std::string& word) const;

    Driver& _driver;
    bool _isStrict;
    int _line;
    Value _remembered;
    Outcome _outcome;
};

} // namespace lumbrook::drive
