#pragma once

#include <functional>
#include <vector>

namespace lumbrook {

/// Gives static variables back the values that they had when they were kept. The game and its framework hold their
/// switches in statics for the whole process, and a program of tests runs many tests in one: a fixture that changes
/// them, or starts the game, which sets a great many, keeps them here, so that each test starts as the first one did.
class KeptStatics {
public:
    KeptStatics() = default;
    KeptStatics(const KeptStatics&) = delete;
    KeptStatics& operator=(const KeptStatics&) = delete;
    ~KeptStatics() {
        for (auto restore = _restores.rbegin(); restore != _restores.rend(); ++restore)
            (*restore)();
    }

    template <class... Values>
    void keep(Values&... values) {
        (_restores.emplace_back([&values, saved = values] { values = saved; }), ...);
    }

private:
    std::vector<std::function<void()>> _restores;
};

} // namespace lumbrook
