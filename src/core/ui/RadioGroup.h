#pragma once

#include "platform/runtime/Callback.h"

#include <vector>

namespace lumbrook {

class Button;
struct Event;

/// Keeps one of several toggle buttons selected. The selected one takes no touches; disabled ones are left alone.
class RadioGroup : public Object {
public:
    /// `onChange` is not called for the initial selection.
    explicit RadioGroup(std::vector<Ref<Button>> buttons = {}, Action onChange = {}, int selectedIndex = -1);

    /// Ignores anything but a toggle that is not a member yet.
    void addButton(const Ref<Button>& button);
    /// A removed button that was selected stays the selected button.
    void removeButton(const Ref<Button>& button);
    void removeButtonAt(int index) { removeButton(getButtonAt(index)); }
    /// Null when there is none.
    Ref<Button> getButtonAt(int index) const;

    const Ref<Button>& selectedButton() const { return _selected; }
    void setSelectedButton(const Ref<Button>& button);
    /// -1 when no member is selected.
    int selectedIndex() const;
    /// Ignores an index outside the members.
    void setSelectedIndex(int index);

protected:
    void setUp() override;
    void onDispose() override;

private:
    void onTriggered(const Event& event);

    std::vector<Ref<Button>> _buttons;
    Ref<Button> _selected;
    Action _onChange;
};

} // namespace lumbrook
