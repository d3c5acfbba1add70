#pragma once

#include "core/managers/ToolTipRegistry.h"
#include "core/ui/Panel.h"

namespace lumbrook {

class Alert;
class LayersManager;
class Quad;
struct PanelEvent;

/// How a panel is opened; Panel describes the fields that it keeps.
struct PanelOptions {
    std::string id;
    std::optional<PanelTransition> transition; // Without one it appears at once and silently.
    InitObj initObj;
    std::optional<Point> offsets;
    bool centerOnScreen = true;
    bool fitToScreen = true;
    bool lockBackground = true;
    Ref<Sprite> parent;   // The panels layer when null.
    bool autoOpen = true; // Opens when its content is ready; else the caller calls openPanel().
    std::optional<PanelSounds> sounds;
};

/// The parts of the generic alert, taken from the layout table and the texts of the language shown.
struct GenericAlertParts {
    std::string supportTexture;
    Rectangle supportGrid;
    std::string supportLayout; // A layout key.
    TextStyle titleStyle;
    TextStyle messageStyle;
    std::string buttonTexture;
    TextStyle buttonLabelStyle;
    std::string okButton; // The buttons' labels.
    std::string cancelButton;
    std::string yesButton;
    std::string noButton;
    double buttonsGap = 0;
    Point buttonsOffset;
};

/// Opens and closes every panel and alert, and dims and blocks what lies behind them.
///
/// There is no queue: a panel opens at once, on top of the others. It counts as open from the end of its init() to
/// the start of its closing.
class PopUpManager : public ToolTipRegistry {
public:
    static constexpr PanelTransition PANEL_SLIDE_BOTTOM{{.y = 100, .stages = {0, 1}, .alpha = 0}};
    static constexpr PanelTransition PANEL_SLIDE_TOP{{.y = 0, .stages = {0, -1}, .alpha = 0}};
    static constexpr PanelTransition PANEL_FADE{{.alpha = 0}};
    static constexpr PanelTransition PANEL_SLIDE_LEFT{{.x = 0, .stages = {-1, 0}, .alpha = 0}};
    static constexpr PanelTransition PANEL_SLIDE_RIGHT{{.x = 100, .stages = {1, 0}, .alpha = 0}};
    static inline Duration TRANSITION_DURATION = seconds(0.3);
    /// The stage's size when the first manager was made, which the slides above measure from for good: a later
    /// resize leaves them as they are.
    static inline std::optional<Point> SLIDE_STAGE;

    static inline Color BACKGROUND_SCREEN_COLOR = 0;
    static inline double BACKGROUND_SCREEN_ALPHA = 0.5;
    static inline std::string PANEL_OPEN_SOUND;
    static inline std::string PANEL_CLOSE_SOUND;
    static inline double SOUND_VOLUME = 0; // 0 is each sound's own.
    static inline Weak<SoundsManager> SOUNDS_MANAGER;
    /// Set with each distribution of the game data; createAlert() needs it.
    static inline std::optional<GenericAlertParts> GENERIC_ALERT;

    /// Panels go on a layer of the layers manager; throws without it. With `resizeSupport` they follow
    /// ScreenEvent::RESIZE on the dispatcher.
    PopUpManager(Ptr<LayersManager> layers, Ptr<EventDispatcher> dispatcher, int layerNo = 3,
                 bool resizeSupport = true);
    /// Panels go on a container of the caller's; throws without it. `layerNo` only names a layer of a layers manager.
    PopUpManager(Ptr<Sprite> container, Ptr<EventDispatcher> dispatcher, int layerNo = 3, bool resizeSupport = true);

    template <class T>
    Ref<T> createPanel(PanelOptions options = {}) {
        const auto panel = make<T>();
        createPanel(panel, std::move(options));
        return panel;
    }
    /// The same for a panel that was just made.
    void createPanel(const Ref<Panel>& panel, PanelOptions options);
    /// A message box with a row of Alert::Buttons, each of which sends its AlertEvent on the alert and closes it.
    /// Throws without GENERIC_ALERT.
    Ref<Alert> createAlert(std::string message, int buttons, std::string title = {}, std::optional<Point> offsets = {});

    void openPanel(Ptr<Panel> panel);
    /// Closes a panel without calling its close(). Without `remove` it is only hidden, and still counts as open.
    void closePanel(Ptr<Panel> panel, bool remove = true);
    void closeAllPanels();
    /// Disposes of a panel at once. The dimmer stays as it is.
    void removePanel(Ptr<Panel> panel);

    /// Oldest first.
    const std::vector<Ref<Panel>>& panels() const { return _panels; }
    int panelsNo() const { return static_cast<int>(_panels.size()); }
    /// The oldest open panel of a class, or null.
    template <class T>
    Ref<T> getPanel() const {
        for (const auto& panel : _panels) {
            if (auto found = as<T>(panel))
                return found;
        }
        return nullptr;
    }
    template <class T>
    bool hasPanel() const {
        return getPanel<T>() != nullptr;
    }

    /// One more request to dim and block all below the top of the panels layer. An alpha of 0 leaves the dimmer's own.
    void addBackgroundScreen(double alpha = 0);
    void removeBackgroundScreen();
    void resizeBackgroundScreen();
    /// Panels are laid out again on ScreenEvent::RESIZE; this asks for nothing more.
    void resizePanel() {}
    /// The number of such requests.
    int lockingPanelsNo() const { return _lockCount; }

protected:
    void setUp() override;
    void onDispose() override;

private:
    void onContentReady(const PanelEvent& event);
    void onPanelClose(const PanelEvent& event);
    void onResize();
    void playOpening(Panel& panel);
    void playClosing(Panel& panel, bool remove);
    /// Snaps a panel that is still moving to where it was going, unannounced.
    static void finishMotion(Panel& panel);
    void releaseLock(Panel& panel);
    void lowerBackgroundScreen();

    Ref<Sprite> _layer;
    Ref<EventDispatcher> _dispatcher;
    std::vector<Ref<Panel>> _panels;
    Ref<Quad> _dimmer;
    int _lockCount = 0;
    bool _resizeSupport = true;
};

} // namespace lumbrook
