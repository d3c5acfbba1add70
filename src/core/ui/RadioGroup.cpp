/*
 * Keeps a list of toggle buttons in which selecting one deselects the others. The constructor only
 * stores its arguments; setUp() then passes them through addButton() and setSelectedButton().
 * Later triggers and index changes also end in setSelectedButton(), which updates the members
 * before it runs the callback.
 */
#include "core/ui/RadioGroup.h"

#include "core/ui/Button.h"

namespace lumbrook {

// _buttons is declared first and so filled before getButtonAt() reads it. The index counts the
// list as passed, before setUp() drops nulls, non-toggles and duplicates.
RadioGroup::RadioGroup(std::vector<Ref<Button>> buttons, Action onChange, int selectedIndex)
    : _buttons(std::move(buttons)), _selected(getButtonAt(selectedIndex)), _onChange(std::move(onChange)) {}

void RadioGroup::setUp() {
    Object::setUp();
    // The list is emptied first, or addButton() would take each button for a duplicate and never
    // subscribe to it.
    for (const auto& button : std::exchange(_buttons, {}))
        addButton(button);
    const Action onChange = std::exchange(_onChange, {});
    // _selected is cleared too, or setSelectedButton() would take its early return and leave the
    // other members untouched.
    if (const auto initial = std::exchange(_selected, nullptr))
        setSelectedButton(initial);
    _onChange = onChange;
}

void RadioGroup::onDispose() {
    _buttons.clear();
    _selected.reset();
    Object::onDispose();
}

void RadioGroup::addButton(const Ref<Button>& button) {
    if (!button || !button->isToggle || std::ranges::count(_buttons, button) > 0)
        return;
    button->on(Event::TRIGGERED, this, &RadioGroup::onTriggered);
    _buttons.push_back(button);
}

void RadioGroup::removeButton(const Ref<Button>& button) {
    if (std::erase(_buttons, button) > 0)
        button->off(this);
}

Ref<Button> RadioGroup::getButtonAt(int index) const {
    return index >= 0 && index < std::ssize(_buttons) ? _buttons[index] : nullptr;
}

void RadioGroup::setSelectedButton(const Ref<Button>& button) {
    // A button that is no member, or none, leaves every enabled member unselected and is not recorded.
    if (button && button == _selected) {
        button->setSelected(true);
        return;
    }
    for (const auto& member : std::vector(_buttons)) {
        if (!member->isEnabled())
            continue;
        member->setSelected(member == button);
        member->touchable = member != button;
        if (member == button)
            _selected = button;
    }
    if (button && _selected == button)
        _onChange();
}

int RadioGroup::selectedIndex() const {
    // After setUp() the list holds no null, so an empty _selected gives -1.
    const auto found = std::ranges::find(_buttons, _selected);
    return found != _buttons.end() ? static_cast<int>(found - _buttons.begin()) : -1;
}

void RadioGroup::setSelectedIndex(int index) {
    if (const auto button = getButtonAt(index))
        setSelectedButton(button);
}

void RadioGroup::onTriggered(const Event& event) {
    setSelectedButton(ref(static_cast<Button*>(event.currentTarget)));
}

} // namespace lumbrook
