#pragma once

#include "core/ui/Group.h"

#include <string>

namespace lumbrook {

struct TaskVO;

/// A level's goals side by side, each a picture and a text.
class Tasks : public Group {
public:
    /// `layout` is the key under which "tasksGroup.gap" is found.
    explicit Tasks(int levelNo, const std::string& layout = "LevelStartPanel");

    /// A goal's picture and text, as the start panel lays them out whatever the strip's own layout.
    static Ref<Sprite> createTaskItem(const TaskVO& task);

protected:
    void setUp() override;

private:
    /// Builds the items again from scratch, at the sizes of the new screen.
    void onResize();
    void createItems();

    int _levelNo;
};

} // namespace lumbrook
