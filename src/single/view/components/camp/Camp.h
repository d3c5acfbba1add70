#pragma once

#include "platform/display/Sprite.h"

namespace lumbrook {

/// The picture of the camp after a number of steps. Each zone-unlock level that the player wins is one step: first
/// the five houses grow, one after the other, and then each gets three additions.
class Camp : public Sprite {
public:
    static constexpr int ADDITIONAL_UPGRADES_START_LEVEL = 27;
    static constexpr int STEPS = 41;

    /// What one step brings.
    struct Step {
        std::string_view house;
        int houseNumber = 0; // From 1.
        int level = 0;       // The house's new level, or the number of its addition.
        char shareLetter = 0;

        std::string picture() const;
    };

    /// Steps count from 1; a number outside them is taken as the nearest.
    static Step step(int number);
    static int playerSteps();

    /// A house that has not grown yet stands at `initialLevel`.
    Camp(int steps, int initialLevel) : _steps(std::min(steps, STEPS)), _initialLevel(initialLevel) {}

    /// Puts one of the camp's pictures in its place, on top and under its own name. Null when there is none.
    Ref<DisplayObject> addPicture(const std::string& picture);

protected:
    void setUp() override;

private:
    int levelOf(std::string_view house) const;

    int _steps;
    int _initialLevel;
};

} // namespace lumbrook
