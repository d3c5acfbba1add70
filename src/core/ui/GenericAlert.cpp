/*
 * Gathers the generic alert's looks into one record and builds its row of buttons from such a
 * record. makeButtons() reads PopUpManager::GENERIC_ALERT instead of calling describe(), so that
 * record has to be there before buttons are made. One constant table ties each flag to a button
 * name, a caption and an event.
 */
#include "core/ui/GenericAlert.h"

#include "core/events/AlertEvent.h"
#include "core/managers/LayoutManager.h"
#include "core/managers/PopUpManager.h"
#include "core/ui/Group.h"

namespace lumbrook {

namespace {

struct Choice {
    Alert::Buttons flag;
    const char* name;
    std::string GenericAlertParts::*label;
    // `label` points to a member instead of holding text, so the table stays constant while
    // captions are read from the record at each makeButtons() call.
    EventType<AlertEvent> event;
};

// The order of the rows is the order of the buttons, whatever the flags: OK and NO together give
// okButton, then noButton.
constexpr Choice CHOICES[] = {
    {Alert::OK, "okButton", &GenericAlertParts::okButton, AlertEvent::ON_OK},
    {Alert::CANCEL, "cancelButton", &GenericAlertParts::cancelButton, AlertEvent::ON_CANCEL},
    {Alert::YES, "yesButton", &GenericAlertParts::yesButton, AlertEvent::ON_YES},
    {Alert::NO, "noButton", &GenericAlertParts::noButton, AlertEvent::ON_NO},
};

} // namespace

GenericAlertParts GenericAlert::describe() {
    return {.supportTexture = "panels/alertBack",
            .supportGrid = LayoutManager::askRectangle("GenericAlert.support.grid"),
            .supportLayout = "GenericAlert.support",
            .titleStyle = LayoutManager::askStyle("GenericAlert.titleStyle"),
            .messageStyle = LayoutManager::askStyle("GenericAlert.messageStyle"),
            .buttonTexture = "panels/okButton",
            .buttonLabelStyle = LayoutManager::askStyle("GenericAlert.genericButton.label"),
            .okButton = lang("button_ok"),
            .cancelButton = lang("button_cancel"),
            .yesButton = lang("button_yes"),
            .noButton = lang("button_no"),
            .buttonsGap = LayoutManager::ask("GenericAlert.buttonsGap").toNumber(),
            .buttonsOffset = LayoutManager::askPoint("GenericAlert.buttonsOffset")};
}

std::vector<Ref<Button>> GenericAlert::makeButtons(int flags) {
    const GenericAlertParts& parts = *PopUpManager::GENERIC_ALERT;
    std::vector<Ref<Button>> row;
    for (const Choice& choice : CHOICES) {
        // With no flag set, every choice is skipped and the row comes back empty.
        if ((flags & choice.flag) == 0)
            continue;
        const auto choose = [this, event = choice.event] {
            // Reported before close(), so listeners hear the choice before this press closes the
            // alert.
            dispatch(event);
            close();
        };
        row.push_back(Button::createButton(ViewBuilder::texture(parts.buttonTexture), {this, choose},
                                           parts.*choice.label, parts.buttonLabelStyle));
        row.back()->name = choice.name;
    }
    return row;
}

} // namespace lumbrook
