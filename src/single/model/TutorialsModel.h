#pragma once

#include "platform/data/Value.h"
#include "platform/runtime/Object.h"
#include "single/model/vos/TutorialVO.h"

namespace lumbrook {

class DisplayObject;

/// Decides which tutorial shows when, and remembers those seen.
class TutorialsModel : public Object { // UNBUILT
public:
    void loadTutorials(const Value&) {}
    void loadCompletedTutorials(const Value&) {}
    Ref<TutorialVO> currentTutorial() const { return nullptr; }
    Ref<TutorialVO> getTutorial(std::string_view) const { return nullptr; }
    std::vector<std::string> getTutorialToDisplay(int) const { return {}; }
    bool isTutorialToDisplay(int) const { return false; }
    bool isTutorialDisplayed(std::string_view = {}) const { return false; }
    bool isBoosterTutorial(int) const { return false; }
    void registerOrigin(std::string_view, Ptr<DisplayObject>) {}
};

} // namespace lumbrook
