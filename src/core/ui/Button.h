#pragma once

#include "core/utils/Alignment.h"
#include "core/utils/ParamsAction.h"
#include "core/vos/TextStyle.h"
#include "platform/data/Value.h"
#include "platform/display/Image.h"
#include "platform/display/Sprite.h"
#include "platform/tween/Duration.h"

namespace lumbrook {

class SoundsManager;
class TextField;
struct TouchEvent;

/// How a button's content looks in one state.
struct ButtonEffect {
    /// The content's properties and the values they move to; what is unset stays as it is.
    struct Vars {
        std::optional<double> x;
        std::optional<double> y;
        std::optional<double> scaleX;
        std::optional<double> scaleY;
        std::optional<double> alpha;
    };

    std::optional<Vars> vars;
    Duration duration;     // 0 is at once.
    double brightness = 0; // From -1 to 1; 0 is none.
};

/// The effects of the four unselected states, which the selected ones share. A state without one takes the up effect.
struct ButtonEffects {
    std::optional<ButtonEffect> up;
    std::optional<ButtonEffect> over;
    std::optional<ButtonEffect> down;
    std::optional<ButtonEffect> disabled;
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
    static constexpr int STATE_COUNT = SELECTED_DISABLED_STATE + 1;
    /// The states' ids, in the order of State.
    static constexpr std::array<std::string_view, STATE_COUNT> STATE_IDS = {
        "upState",         "overState",         "downState",         "disabledState",
        "selectedUpState", "selectedOverState", "selectedDownState", "selectedDisabledState"};
    static std::string_view stateId(State state) { return STATE_IDS[state]; }
    /// An id that is none of the eight counts as UP_STATE.
    static State stateOf(std::string_view id);

    /// A style as it is, or a layout entry to lay over DEFAULT_STYLE.
    using LabelStyle = std::variant<Value, TextStyle>;
    /// The four unselected states' skins, in the order up, over, down and disabled.
    using StateSkins = std::array<Ref<Texture>, 4>;
    using StateLabelStyles = std::array<std::optional<LabelStyle>, 4>;

    static inline std::string DEFAULT_SOUND = "buttonSound";
    static inline Weak<SoundsManager> DEFAULT_SOUNDS_MANAGER;
    static inline TextStyle DEFAULT_STYLE{.size = 14, .bold = true};
    /// How far beyond its edges a finger may stray before the press is cancelled.
    static inline double MAX_DRAG_DIST = 50;
    /// Brighter when hovered and pressed, a unit lower while pressed, and half transparent when disabled.
    static inline ButtonEffects DEFAULT_EFFECT{
        .up = ButtonEffect{.vars = ButtonEffect::Vars{.x = 0, .y = 0, .scaleX = 1, .scaleY = 1, .alpha = 1}},
        .over = ButtonEffect{.brightness = 0.1},
        .down = ButtonEffect{.vars = ButtonEffect::Vars{.y = 1}, .brightness = 0.1},
        .disabled = ButtonEffect{.vars = ButtonEffect::Vars{.alpha = 0.5}}};

    /// Without effects, those of DEFAULT_EFFECT.
    static Ref<Button> createButton(Ref<Texture> skin, ParamsAction action = {}, std::string label = {},
                                    const LabelStyle& labelStyle = {},
                                    const std::optional<ButtonEffects>& effects = {});
    static Ref<Button> createToggleButton(Ref<Texture> normalSkin, Ref<Texture> selectedSkin, ParamsAction action = {},
                                          std::string label = {}, const LabelStyle& labelStyle = {},
                                          std::string selectedLabel = {},
                                          const std::optional<LabelStyle>& selectedLabelStyle = {},
                                          const std::optional<ButtonEffects>& effects = {});
    /// A push button with a skin and a label style of its own in each unselected state, and no effects.
    static Ref<Button> createStatesButton(const StateSkins& skins, ParamsAction action = {}, std::string label = {},
                                          const StateLabelStyles& labelStyles = {});

    /// The label shows from the next change of state, label or style on.
    explicit Button(Ref<Texture> skin = nullptr, std::string label = {});

    ParamsAction action;
    /// What `action` is given.
    ParamsAction::Params actionParams;
    /// Sees every touch event first, also while the button is disabled.
    Callback<void(const TouchEvent&, Button&)> rawTouch;
    std::string data; // For the owner's use.
    std::string sound = DEFAULT_SOUND;
    /// Plays `sound` at the start of a press.
    Weak<SoundsManager> soundManager = DEFAULT_SOUNDS_MANAGER;
    double volume = 1;
    bool isToggle = false;
    bool keepDownOnRollOut = false;

    // Used from the next change of state on. A state without an effect takes the up effect.
    std::optional<ButtonEffect> upEffect = DEFAULT_EFFECT.up;
    std::optional<ButtonEffect> overEffect = DEFAULT_EFFECT.over;
    std::optional<ButtonEffect> downEffect = DEFAULT_EFFECT.down;
    std::optional<ButtonEffect> disabledEffect = DEFAULT_EFFECT.disabled;
    void setEffects(const ButtonEffects& effects);

    State currentState() const { return _state; }
    /// A disabled button still swallows touches.
    bool isEnabled() const { return _isEnabled; }
    void setEnabled(bool isEnabled);
    /// Only a toggle can be selected.
    bool isSelected() const { return _isSelected; }
    void setSelected(bool isSelected);

    /// A state without a skin keeps the one on show.
    const Ref<Texture>& skin(State state = UP_STATE) const { return _skins[state]; }
    /// Shows a new skin of the state on show at once.
    void setSkin(State state, Ref<Texture> texture);
    const Ref<Texture>& upSkin() const { return skin(UP_STATE); }
    const Ref<Texture>& overSkin() const { return skin(OVER_STATE); }
    const Ref<Texture>& downSkin() const { return skin(DOWN_STATE); }
    const Ref<Texture>& disabledSkin() const { return skin(DISABLED_STATE); }
    const Ref<Texture>& selectedUpSkin() const { return skin(SELECTED_UP_STATE); }
    const Ref<Texture>& selectedOverSkin() const { return skin(SELECTED_OVER_STATE); }
    const Ref<Texture>& selectedDownSkin() const { return skin(SELECTED_DOWN_STATE); }
    const Ref<Texture>& selectedDisabledSkin() const { return skin(SELECTED_DISABLED_STATE); }
    void setUpSkin(Ref<Texture> texture) { setSkin(UP_STATE, std::move(texture)); }
    void setOverSkin(Ref<Texture> texture) { setSkin(OVER_STATE, std::move(texture)); }
    void setDownSkin(Ref<Texture> texture) { setSkin(DOWN_STATE, std::move(texture)); }
    void setDisabledSkin(Ref<Texture> texture) { setSkin(DISABLED_STATE, std::move(texture)); }
    void setSelectedUpSkin(Ref<Texture> texture) { setSkin(SELECTED_UP_STATE, std::move(texture)); }
    void setSelectedOverSkin(Ref<Texture> texture) { setSkin(SELECTED_OVER_STATE, std::move(texture)); }
    void setSelectedDownSkin(Ref<Texture> texture) { setSkin(SELECTED_DOWN_STATE, std::move(texture)); }
    void setSelectedDisabledSkin(Ref<Texture> texture) { setSkin(SELECTED_DISABLED_STATE, std::move(texture)); }
    /// Stretches the skin, leaving the label undistorted: in nine slices with a grid, else between its rounded ends.
    void resize(double width, double height, std::optional<Rectangle> grid = {});

    /// An empty label leaves the text on show; a space blanks it.
    const std::string& label() const { return _label; }
    void setLabel(std::string label);
    /// Stored only: the field always shows label().
    std::string selectedLabel;
    /// A style without a size covers the skin. A state without a style takes that of the up state.
    void setLabelStyle(const LabelStyle& style, State state = UP_STATE);
    /// Null for a state without a style of its own.
    const TextStyle* labelStyle(State state) const;
    const TextStyle* upLabelStyle() const { return labelStyle(UP_STATE); }
    const TextStyle* overLabelStyle() const { return labelStyle(OVER_STATE); }
    const TextStyle* downLabelStyle() const { return labelStyle(DOWN_STATE); }
    const TextStyle* disabledLabelStyle() const { return labelStyle(DISABLED_STATE); }
    const TextStyle* selectedUpLabelStyle() const { return labelStyle(SELECTED_UP_STATE); }
    const TextStyle* selectedOverLabelStyle() const { return labelStyle(SELECTED_OVER_STATE); }
    const TextStyle* selectedDownLabelStyle() const { return labelStyle(SELECTED_DOWN_STATE); }
    const TextStyle* selectedDisabledLabelStyle() const { return labelStyle(SELECTED_DISABLED_STATE); }
    void setUpLabelStyle(const LabelStyle& style) { setLabelStyle(style, UP_STATE); }
    void setOverLabelStyle(const LabelStyle& style) { setLabelStyle(style, OVER_STATE); }
    void setDownLabelStyle(const LabelStyle& style) { setLabelStyle(style, DOWN_STATE); }
    void setDisabledLabelStyle(const LabelStyle& style) { setLabelStyle(style, DISABLED_STATE); }
    void setSelectedUpLabelStyle(const LabelStyle& style) { setLabelStyle(style, SELECTED_UP_STATE); }
    void setSelectedOverLabelStyle(const LabelStyle& style) { setLabelStyle(style, SELECTED_OVER_STATE); }
    void setSelectedDownLabelStyle(const LabelStyle& style) { setLabelStyle(style, SELECTED_DOWN_STATE); }
    void setSelectedDisabledLabelStyle(const LabelStyle& style) { setLabelStyle(style, SELECTED_DISABLED_STATE); }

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
    void onTouch(const TouchEvent& event);
    /// More than MAX_DRAG_DIST beyond any edge of the button's bounds on the stage.
    bool isOutside(Point stagePoint) const;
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
