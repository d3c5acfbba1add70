#pragma once

#include "core/utils/Alignment.h"
#include "core/vos/TextStyle.h"
#include "platform/data/Value.h"
#include "platform/display/Image.h"
#include "platform/display/Sprite.h"
#include "platform/tween/Duration.h"

namespace lumbrook {

class SoundsManager;
class TextField;
struct TouchEvent;

/// How a button's content looks in one state. What is unset stays as it is.
struct ButtonEffect {
    std::optional<double> x;
    std::optional<double> y;
    std::optional<double> scale;
    std::optional<double> alpha;
    Duration duration;
    double brightness = 0; // From -1 to 1.
};

/// A push button or a toggle. Its skin, its label and whatever is added to container() react to a press together.
/// A completed press runs `action` and sends Event::TRIGGERED; a toggle sends Event::CHANGE when its selection changes.
class Button : public Sprite {
public:
    enum State {
        UP_STATE,
        OVER_STATE,
        DOWN_STATE,
        DISABLED_STATE,
        SELECTED_UP_STATE,
        SELECTED_OVER_STATE,
        SELECTED_DOWN_STATE,
        SELECTED_DISABLED_STATE,
    };
    /// A style as it is, or a layout entry to lay over DEFAULT_STYLE.
    using LabelStyle = std::variant<Value, TextStyle>;

    static inline std::string DEFAULT_SOUND = "buttonSound";
    static inline Weak<SoundsManager> DEFAULT_SOUNDS_MANAGER;
    static inline TextStyle DEFAULT_STYLE{.size = 14, .bold = true};
    /// How far beyond its edges a finger may stray before the press is cancelled.
    static constexpr double MAX_DRAG_DIST = 50;

    static Ref<Button> createButton(Ref<Texture> skin, Action action = {}, std::string label = {},
                                    const LabelStyle& labelStyle = {});
    static Ref<Button> createToggleButton(Ref<Texture> normalSkin, Ref<Texture> selectedSkin, Action action = {},
                                          std::string label = {}, const LabelStyle& labelStyle = {});

    explicit Button(Ref<Texture> skin = nullptr);

    Action action;
    /// Sees every touch event first, also while the button is disabled.
    Callback<void(const TouchEvent&, Button&)> rawTouch;
    std::string data; // For the owner's use.
    std::string sound = DEFAULT_SOUND;
    double volume = 1;
    bool isToggle = false;
    bool keepDownOnRollOut = false;

    // Used from the next change of state on. A state without an effect takes the up effect.
    std::optional<ButtonEffect> upEffect = ButtonEffect{.x = 0, .y = 0, .scale = 1, .alpha = 1};
    std::optional<ButtonEffect> overEffect = ButtonEffect{.brightness = 0.1};
    std::optional<ButtonEffect> downEffect = ButtonEffect{.y = 1, .brightness = 0.1};
    std::optional<ButtonEffect> disabledEffect = ButtonEffect{.alpha = 0.5};

    State currentState() const { return _state; }
    /// A disabled button still swallows touches.
    bool isEnabled() const { return _isEnabled; }
    void setEnabled(bool isEnabled);
    /// Only a toggle can be selected.
    bool isSelected() const { return _isSelected; }
    void setSelected(bool isSelected);

    /// A state without a skin keeps the one on show.
    const Ref<Texture>& skin(State state = UP_STATE) const { return _skins[state]; }
    void setSkin(State state, Ref<Texture> texture);
    void setUpSkin(Ref<Texture> texture) { setSkin(UP_STATE, std::move(texture)); }
    void setDisabledSkin(Ref<Texture> texture) { setSkin(DISABLED_STATE, std::move(texture)); }
    /// Stretches the skin, leaving the label undistorted: in nine slices with a grid, else between its rounded ends.
    void resize(double width, double height, std::optional<Rectangle> grid = {});

    /// An empty label leaves the text on show; a space blanks it.
    const std::string& label() const { return _label; }
    void setLabel(std::string label);
    /// A style without a size covers the skin. A state without a style takes that of the up state.
    void setLabelStyle(const LabelStyle& style, State state = UP_STATE);

    /// Adds a picture to the content, first scaled to the share `fit` of it unless that is 0. Without an alignment
    /// (ALIGN_NONE) the offset is its position.
    Ref<Image> addIcon(Ref<Texture> icon, Alignment align = {Alignment::Edge::Start, Alignment::Edge::Center},
                       std::optional<Point> offset = {}, double fit = 0);
    /// Pulses for attention. A pulse that is running is not restarted.
    void highlight(int times = 3, Duration duration = seconds(0.2), bool size = true, bool brightness = true);

    const Ref<Sprite>& container() const { return _container; }
    /// The skin's image; null until there is a skin.
    const Ref<DisplayObject>& support() const { return _support; }
    /// Null until there is a label.
    const Ref<TextField>& labelField() const { return _labelField; }

protected:
    void setUp() override;
    void onDispose() override;

private:
    static constexpr int STATE_COUNT = SELECTED_DISABLED_STATE + 1;

    void onTouch(const TouchEvent& event);
    bool isFarFrom(Point stagePoint) const;
    void completePress();
    /// The state itself, or its selected twin while the button is selected.
    State twinOf(State plainState) const;
    void showState(State state);
    void showSkin();
    void applyEffect();
    void setBrightness(double brightness);
    void renderLabel();

    std::array<Ref<Texture>, STATE_COUNT> _skins;
    std::map<State, TextStyle> _labelStyles{{UP_STATE, DEFAULT_STYLE}};
    Ref<Sprite> _container;
    Ref<DisplayObject> _support;
    Ref<TextField> _labelField;
    std::string _label;
    State _state = UP_STATE;
    bool _isEnabled = true;
    bool _isSelected = false;
    Ref<Object> _pulse; // The target of the brightness pulse, which must not count as a tween of the button.
};

} // namespace lumbrook
