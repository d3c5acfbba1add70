#pragma once

#include "core/ui/Group.h"
#include "core/ui/Panel.h"

namespace lumbrook {

/// A message box: a panel with an icon, a title and a message, a little above the centre of the stage.
///
///     void OfflineAlert::createChildren() {
///         const auto ui = createFrame("OfflineAlert", lang("alert_offline_title"), lang("alert_offline_body"));
///         setIcon("panels/sad", ui.key("icon"));
///         ui.button("okButton", "panels/playOnButton", closeAction(), lang("button_ok"));
///         Alert::createChildren();
///     }
/// What PopUpManager::createAlert() opens its alert with: the parts of the generic alert and the call's texts and
/// buttons, which Alert::createChildren() takes into its fields.
struct GenericAlertRecord {
    std::string supportTexture;
    Rectangle supportGrid;
    std::string supportLayout;
    std::string title;
    TextStyle titleStyle;
    std::string message;
    TextStyle messageStyle;
    std::vector<Ref<Button>> buttons;
    double buttonsGap = 0;
};

/// The opening data that holds a generic alert's record.
struct GenericAlertInit {
    GenericAlertRecord genericAlert;
};

class Alert : public Panel {
public:
    /// The buttons of PopUpManager::createAlert().
    enum Buttons { OK = 1, CANCEL = 2, YES = 4, NO = 8 };

    /// What the alert holds besides its support, in its own space.
    Rectangle contentRect() const;

protected:
    /// Adds the icon, the title and the message above what was built so far, and opens the alert.
    void createChildren() override;
    void onDispose() override;

    /// Adds the entry "support" under a layout key, and "closeButton" if it has one; takes "titleStyle" and
    /// "messageStyle" for the texts that are not empty. Returns a builder for the rest.
    ViewBuilder createFrame(std::string layoutKey, std::string titleText, std::string messageText = {},
                            std::string_view supportTexture = "panels/alertSupport");
    /// Puts buttons in a row (or the given layout) below the support, centred on it, `offset` away from its bottom.
    void setButtons(std::vector<Ref<Button>> buttons, double gap = 0, Point offset = {},
                    Group::Layout layout = Group::HORIZONTAL_LAYOUT, Alignment align = {});
    /// Centres the row of buttons on the support's bottom again.
    void alignButtons(Point offset = {});
    /// Makes the icon, placed and scaled by a full layout key; createChildren() adds it over the alert's own parts.
    void setIcon(std::string_view textureName, std::string_view layoutKey);

    // A support that createChildren() builds when the alert has none yet: nine-sliced by the grid when it has one,
    // placed by the layout key when it has one.
    std::string supportTexture;
    std::optional<Rectangle> supportGrid;
    std::string supportLayout;
    // A text shows only when its style is set too.
    std::string title;
    std::optional<TextStyle> titleStyle;
    std::string message;
    std::optional<TextStyle> messageStyle;
    /// A picture that createChildren() shows, unless setIcon() made the icon: at iconPosition, or else in the
    /// support's top-left corner.
    Ref<Texture> icon;
    Ref<Image> iconImage;
    Ref<TextField> txtBody;
    /// When set, where the icon goes in place of its layout entry's place, or of the support's corner.
    std::optional<Point> iconPosition;
    /// When set, the close button sits by the support's top-right corner, this far off it, above everything.
    std::optional<Point> closeButtonOffset;
    // The row of setButtons().
    std::vector<Ref<Button>> buttons;
    double buttonsGap = 0;
    Point buttonsOffset;
    Group::Layout buttonsLayout = Group::HORIZONTAL_LAYOUT;
    Alignment buttonsAlign;
    Ref<Group> buttonsContainer;
};

} // namespace lumbrook
