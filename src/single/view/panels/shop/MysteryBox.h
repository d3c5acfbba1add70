#pragma once

#include "platform/data/Value.h"
#include "platform/display/Sprite.h"

namespace lumbrook {

/// What the mystery box may hold in one attempt at a level.
struct MysteryPool {
    /// For the attempt that is being played.
    static MysteryPool current();
    /// The first entry of the configuration's NEED_BOOST_CHANCE.
    static const Value& settings();

    /// Each booster once for every hundredth of its weight.
    std::vector<std::string> entries(const Value& rule) const;

    int failures = 0;
    bool isEasyMode = false;
    bool isCageLevel = false;
    bool hasFireballs = false;
};

/// A booster on its way from the mystery box to the counter of shots, where it is paid for and takes effect. It
/// outlives the box's panel. If the level ends or the coins go first, nothing is given and nothing is charged.
class MysteryPrize : public Sprite {
public:
    /// Whether a booster is one of those that can come out of the box.
    static bool canBe(std::string_view booster);

    MysteryPrize(std::string booster, int cost) : _booster(std::move(booster)), _cost(cost) {}

protected:
    void setUp() override;

private:
    void fly();
    void arrive();
    void grant();
    void showBurst();
    void showExtraMoves(int moves);

    std::string _booster;
    int _cost;
};

} // namespace lumbrook
