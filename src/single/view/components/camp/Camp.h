#pragma once

#include <map>

#include "platform/display/Sprite.h"

namespace lumbrook {

/// The picture of the camp after a number of steps. Each zone-unlock level that the player wins is one step: first
/// the five houses grow, one after the other, and then each gets three additions.
class Camp : public Sprite {
public:
    /// The house steps and the additions together.
    static constexpr int STEPS = 41;
    /// The last step that makes a house grow.
    static constexpr int HOUSE_STEPS = 26;

    /// What one step brings: a house's new level, or for an addition the number in its picture's name.
    struct Step {
        std::string_view house;
        int level = 0;

        std::string picture() const;
    };

    /// Steps count from 1; a number outside them is taken as the nearest.
    static Step step(int number);
    /// The additions that the steps up to `steps` bring, in order, by their pictures' names.
    static std::vector<std::string_view> additions(int steps);
    /// A house's place in the order of growth, from 1; 0 for a name that is no house.
    static int houseNumber(std::string_view house);
    /// The camp level: how many zone-unlock levels the player has completed.
    static int playerSteps();
    /// Each house's level after the house steps among the first `steps`, starting from `initialLevel`. A house moves
    /// only to a level whose picture exists, so it stands at the highest one it has reached that can be drawn.
    static std::map<std::string_view, int> houseLevels(int steps, int initialLevel);

    /// A house that has not grown yet stands at `initialLevel`.
    Camp(int steps, int initialLevel) : _steps(steps), _initialLevel(initialLevel) {}

    /// Puts one of the camp's pictures in its place, on top and under its own name. Null when there is none.
    Ref<DisplayObject> addPicture(const std::string& picture);

protected:
    void setUp() override;

private:
    int _steps;
    int _initialLevel;
};

} // namespace lumbrook
