#pragma once

#include "single/view/bars/level/HintedBar.h"

#include <map>

namespace lumbrook {

class AnimationClip;
class Image;
class TextField;
struct ScoreEvent;

/// The counter of the level's first goal. Goal items fly to it, and each counts on screen only once it has arrived.
class TasksBar : public HintedBar {
public:
    struct Flight {
        double scale = 1;                // The item's, on arrival.
        Action onComplete;               // Runs on arrival, before the item is disposed of.
        std::optional<double> growScale; // What the goal's picture swells to; a quarter more when unset.
        Point targetOffset;              // From the picture's centre to where the item's centre lands.
    };

    /// Takes an item over from wherever it is shown and flies it to the goal's picture. An item without a parent is
    /// taken to lie in the bar's space. Disposing of the item ends the flight uncounted.
    void flyItem(const Ref<DisplayObject>& flyingItem, Flight flight);

    /// Writes the count on show, and hides it once the goal is met.
    void showCurrentAmount();
    /// Stops counting up and shows a count at once, as after an undo.
    void setCurrentAmount(int amount);

    int currentAmount = 0; // The count on show, which trails the goal's.
    /// The goal's picture, by "colorTask_" and the colour, or the goal's type, or the type, "_" and the target.
    std::map<std::string, Ref<Image>, std::less<>> tasksMap;

protected:
    void setUp() override;
    Ref<ToolTip> createToolTip() const override;

private:
    /// Builds the bar afresh, as the stage's size changes, and counts up to the goal.
    void build();
    void onTasksUpdate(const ScoreEvent& event);
    void onArrival(DisplayObject& item, const Flight& flight);
    void celebrate(std::optional<double> growScale);
    void updateTasks();

    Ref<DisplayObject> _barSupport;
    Ref<Image> _icon;
    Ref<Image> _taskCheck;
    Ref<TextField> _txtAmount;
    Ref<AnimationClip> _collectClip;
    double _iconScale = 1;
};

} // namespace lumbrook
