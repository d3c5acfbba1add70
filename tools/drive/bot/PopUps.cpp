#include "drive/bot/PopUps.h"

#include "core/utils/AlignUtil.h"
#include "drive/Driver.h"
#include "drive/Reach.h"
#include "single/controller/Context.h"
#include "single/model/TutorialsModel.h"
#include "single/view/game/LevelTutorials.h"
#include "single/view/panels/tutorial/TutorialPanel.h"
#include "single/view/panels/tutorial/TutorialScreen.h"

namespace lumbrook::drive {

namespace {

constexpr int READING_FRAMES = 20;

/// The buttons that cost nothing and end nothing, before those that are merely the only way on.
constexpr std::array WAYS_OUT{"cancelButton", "closeButton", "laterButton", "endButton", "continueButton", "okButton"};

template <class Names>
bool tapFirstOf(Driver& driver, const Names& names) {
    for (const auto& name : names) {
        if (const std::optional<Point> point = reachNamed(name)) {
            driver.tap(*point);
            return true;
        }
    }
    return false;
}

/// The middle of the first hole that the tutorial's dimmer leaves for a finger, in stage units.
std::optional<Point> tutorialOpening() {
    const Ref<TutorialPanel> panel = Context::tutorialsModel().tutorialPanel();
    const Ref<TutorialScreen> dimmer = panel ? panel->dimmer() : nullptr;
    if (!dimmer || dimmer->bubbles.empty())
        return std::nullopt;
    return dimmer->localToGlobal(dimmer->bubbles.front().rectangle().center());
}

/// A tutorial dims everything but what it wants touched.
void followTutorial(Driver& driver) {
    if (tapFirstOf(driver, std::array{"okButton", "playButton", "swapArrows"}))
        return;
    // An area may reach past the screen, as "anywhere" does.
    if (const std::optional<Rectangle> area = LevelTutorials::allowedShootingArea())
        driver.tap(area->intersection({0, 0, AlignUtil::screenSize().x, AlignUtil::screenSize().y}).center());
    else if (const std::optional<Point> opening = tutorialOpening())
        driver.tap(*opening);
    else
        tapFirstOf(driver, namesInReach());
}

} // namespace

void answerPopUp(Driver& driver) {
    driver.step(READING_FRAMES);
    if (Context::tutorialsModel().isTutorialDisplayed())
        followTutorial(driver);
    else
        tapFirstOf(driver, WAYS_OUT);
}

} // namespace lumbrook::drive
