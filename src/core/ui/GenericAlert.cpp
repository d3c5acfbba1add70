#include "core/ui/GenericAlert.h"

#include "core/events/AlertEvent.h"
#include "core/ui/Group.h"
#include "core/utils/AlignUtil.h"

namespace lumbrook {

namespace {

struct Choice {
    Alert::Buttons flag;
    const char* name;
    const char* textKey;
    EventType<AlertEvent> event;
};

constexpr Choice CHOICES[] = {
    {Alert::OK, "okButton", "button_ok", AlertEvent::ON_OK},
    {Alert::CANCEL, "cancelButton", "button_cancel", AlertEvent::ON_CANCEL},
    {Alert::YES, "yesButton", "button_yes", AlertEvent::ON_YES},
    {Alert::NO, "noButton", "button_no", AlertEvent::ON_NO},
};

constexpr double MAX_ROW_SHARE = 0.82; // Of the frame's width.

} // namespace

GenericAlert::GenericAlert(std::string messageText, int buttons, std::string titleText) : _buttons(buttons) {
    message = std::move(messageText);
    title = std::move(titleText);
}

void GenericAlert::createChildren() {
    addButtons(createFrame("GenericAlert", title, message, "panels/alertBack"));
    Alert::createChildren();
}

void GenericAlert::addButtons(const ViewBuilder& ui) {
    const auto row = add<Group>(Group::HORIZONTAL_LAYOUT, ui.number("buttonsGap"));
    for (const Choice& choice : CHOICES) {
        if ((_buttons & choice.flag) == 0)
            continue;
        const auto choose = [this, event = choice.event] {
            dispatch(event);
            close();
        };
        ui.into(row).button("genericButton", "panels/okButton", {this, choose}, lang(choice.textKey))->name =
            choice.name;
    }
    AlignUtil::fit(support, row, true, MAX_ROW_SHARE);
    AlignUtil::centerBottom(support, row, ui.point("buttonsOffset"));
}

} // namespace lumbrook
