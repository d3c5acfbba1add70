#pragma once

#include "core/ui/PanelTransition.h"
#include "core/ui/ViewBuilder.h"
#include "core/vos/InitObj.h"
#include "platform/tween/Ease.h"

namespace lumbrook {

class AssetsManager;
class LangManager;
class Tween;

/// An empty id is silence.
struct PanelSounds {
    std::string open;
    std::string close;
};

/// The layout elements and textures of a panel's frame. An element with an empty name, or without an entry, is left
/// out.
struct CommonElements {
    struct Decoration {
        /// Its texture is "panels/" and its name.
        Decoration(const char* name) : layout(name), texture("panels/" + layout) {}
        Decoration(std::string element, std::string textureName)
            : layout(std::move(element)), texture(std::move(textureName)) {}

        std::string layout;
        std::string texture;
    };

    std::string offsets = "offsets";
    std::string support = "support";
    std::string supportTexture = "panels/panelBack";
    std::string header = "header";
    std::string headerTexture = "panels/header";
    std::string closeSupport = "closeSupport";
    std::string closeSupportTexture = "panels/closeSupport";
    std::string closeButton = "closeButton";
    std::string closeButtonTexture = "panels/closeButton";
    std::string txtTitle = "txtTitle";
    std::vector<Decoration> decorations;
};

/// The base of every pop-up. The PopUpManager makes one for each opening and disposes of it once it has closed, which
/// also ends its subscriptions, tweens and delayed calls. Most panels need only this:
///
///     void KeysPanel::createChildren() {
///         const auto ui = createCommonChildren("KeysPanel", lang("panel_keys_title"));
///         ui.label("txtBody", lang("panel_keys_body"));
///         ui.button("okButton", "panels/okButton", closeAction(), lang("button_ok"));
///         announceContentReady();
///     }
class Panel : public Sprite {
public:
    // Where panels and every ViewBuilder get their textures and texts.
    static inline Weak<AssetsManager> ASSETS_MANAGER;
    static inline Weak<LangManager> LANG_MANAGER;

    // Timings for panels that fade or slide by themselves; no panel does so as yet.
    static inline double PANEL_FADE_TIME = 0.3; // Seconds.
    static inline double PANEL_SLIDE_TIME = 0.6;
    static inline Ease PANEL_FADE_EASING = ease::LINEAR;
    static inline Ease PANEL_SLIDE_IN_EASING = ease::BACK_OUT;
    static inline std::vector<double> PANEL_SLIDE_IN_EASING_PARAMS = {1};
    static inline Ease PANEL_SLIDE_OUT_EASING{Ease::Curve::Linear, Ease::Side::In};
    static inline std::vector<double> PANEL_SLIDE_OUT_EASING_PARAMS;

    // Set by the PopUpManager before init().
    std::string id; // The pop-up id that it was requested by.
    InitObj initObj;
    bool lockBackground = false;
    bool centerOnScreen = false;
    bool fitToScreen = false;
    std::optional<Point> offsets = Point(); // From the centred position; the position itself when not centred.
    std::optional<PanelSounds> sounds;
    std::optional<PanelTransition> transition;
    // Made by the PopUpManager at each opening from the transition: the opening slide, and the closing one when the
    // transition has a closing pose of its own (without one the opening plays backwards). Null without a transition.
    Ref<Tween> openTransition;
    Ref<Tween> closeTransition;
    bool ready = false; // The content has been announced ready.

    /// Builds the content. A screen that embeds a panel calls this itself.
    virtual void init();
    /// The stage was resized, and the panel has been placed again.
    virtual void onResize() {}
    /// Stops taking touches and, the first time only, starts closing. `onClose` runs when the panel has gone.
    virtual void close(Action onClose = {});
    /// close(), for a button.
    Action closeAction();

    bool isClosing() const { return _isClosing; }

protected:
    /// Builds the content and ends by calling announceContentReady().
    virtual void createChildren() {}
    /// The panel has been put where it will rest, and is about to enter. It may move itself elsewhere here.
    virtual void onPlaced() {}
    void onDispose() override;

    /// Builds the frame from the entries under a layout key, and returns a builder for the rest of them.
    /// The close button runs `onClose`, or else close().
    ViewBuilder createCommonChildren(std::string layoutKey, std::string title = {}, const CommonElements& elements = {},
                                     Action onClose = {});
    /// Opens the panel, within this call.
    void announceContentReady();

    Ref<DisplayObject> support;
    Ref<DisplayObject> header;
    Ref<DisplayObject> closeSupport;
    Ref<Button> closeButton;
    Ref<TextField> txtTitle;
    std::map<std::string, Ref<Image>> decorations; // By layout element.
    CommonElements commonElements;                 // The names that the frame was built with.

private:
    friend class PopUpManager;

    Action _onClose;
    bool _isClosing = false;

    // The PopUpManager's notes.
    bool _isBeingCreated = false;
    bool _isOpen = false;
    // One dimming request for each panel, however often it is opened or closed: a second one would keep the dim quad
    // over the game for good, one too few would take it from under another panel.
    bool _holdsLock = false;
    bool _isLeaving = false;
};

} // namespace lumbrook
