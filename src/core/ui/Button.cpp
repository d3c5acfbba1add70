/*
 * Turns touches into button states and shows each state through a skin, an effect and a label
 * style. onTouch() picks the state, and showState() stores it in _state before it refreshes the
 * three, which read it from there. A press that ends while the button is down goes to
 * completePress(), which flips a toggle, runs the action and dispatches TRIGGERED. Skin, icons and
 * label sit in _container, so state effects leave the button's own scale to highlight().
 */
#include "core/ui/Button.h"

#include "core/managers/SoundsManager.h"
#include "core/utils/AlignUtil.h"
#include "core/utils/DisplayUtil.h"
#include "platform/display/SlicedImage.h"
#include "platform/display/Touch.h"
#include "platform/tween/Tween.h"

namespace lumbrook {

namespace {

constexpr double PULSE_BRIGHTNESS = 0.2;
constexpr double PULSE_SCALE = 1.05;
constexpr double END_CAP_SHARE = 0.6; // Of a skin's height: how far its rounded ends reach in.

// Selected states follow the plain ones in the same order, SELECTED_UP_STATE further on. The
// remainder takes that distance off, and twinOf() adds it.
Button::State plainStateOf(Button::State state) {
    return static_cast<Button::State>(state % Button::SELECTED_UP_STATE);
}

/// An image of a skin that is scaled to a height and then stretches between its ends only.
Ref<DisplayObject> sliceBetweenEnds(const Ref<Texture>& skin, double height) {
    // A skin of 100 by 50 gets caps of min(30, 49) = 30 and a middle of 40. One of 40 by 50 gets
    // min(30, 19) = 19 and a middle of 2: the limit keeps a strip that can stretch.
    const double cap = std::min(skin->height() * END_CAP_SHARE, skin->width() / 2 - 1);
    const Rectangle middle{cap, 0, skin->width() - 2 * cap, skin->height()};
    return make<Scale9Image>(skin, middle, height / skin->height());
}

} // namespace

Button::State Button::stateOf(std::string_view id) {
    const auto found = std::ranges::find(STATE_IDS, id);
    // The position in STATE_IDS is the state's number, so the list has to keep the order of the
    // enum. An unknown id gives the up state.
    return found == STATE_IDS.end() ? UP_STATE : static_cast<State>(found - STATE_IDS.begin());
}

Ref<Button> Button::createButton(Ref<Texture> skin, ParamsAction action, std::string label,
                                 const LabelStyle& labelStyle, const std::optional<ButtonEffects>& effects) {
    const auto button = make<Button>(std::move(skin));
    button->action = std::move(action);
    // The style comes before the label, since renderLabel() looks one up as soon as there is a
    // text.
    button->setLabelStyle(labelStyle);
    button->setLabel(std::move(label));
    button->setEffects(effects.value_or(DEFAULT_EFFECT));
    return button;
}

Ref<Button> Button::createToggleButton(Ref<Texture> normalSkin, Ref<Texture> selectedSkin, ParamsAction action,
                                       std::string label, const LabelStyle& labelStyle, std::string selectedLabel,
                                       const std::optional<LabelStyle>& selectedLabelStyle,
                                       const std::optional<ButtonEffects>& effects) {
    const auto button = createButton(std::move(normalSkin), std::move(action), std::move(label), labelStyle, effects);
    button->isToggle = true;
    button->setSkin(SELECTED_UP_STATE, std::move(selectedSkin));
    button->selectedLabel = std::move(selectedLabel);
    // Without a style of their own the selected states fall back on the up style in renderLabel().
    if (selectedLabelStyle)
        button->setLabelStyle(*selectedLabelStyle, SELECTED_UP_STATE);
    return button;
}

Ref<Button> Button::createStatesButton(const StateSkins& skins, ParamsAction action, std::string label,
                                       const StateLabelStyles& labelStyles) {
    const auto button = make<Button>();
    button->setEffects({});
    for (int state = UP_STATE; state <= DISABLED_STATE; ++state) {
        // A state may lack a skin or a style: showSkin() then leaves the picture as it is, and
        // renderLabel() takes the up style.
        if (skins[state])
            button->setSkin(static_cast<State>(state), skins[state]);
        if (labelStyles[state])
            button->setLabelStyle(*labelStyles[state], static_cast<State>(state));
    }
    button->action = std::move(action);
    button->setLabel(std::move(label));
    return button;
}

void Button::setEffects(const ButtonEffects& effects) {
    upEffect = effects.up;
    overEffect = effects.over;
    downEffect = effects.down;
    disabledEffect = effects.disabled;
}

const TextStyle* Button::labelStyle(State state) const {
    const auto found = _labelStyles.find(state);
    return found == _labelStyles.end() ? nullptr : &found->second;
}

Button::Button(Ref<Texture> skin, std::string label) : _skins{std::move(skin)}, _label(std::move(label)) {}

void Button::setUp() {
    Sprite::setUp();
    useHandCursor = true;
    _container = add<Sprite>();
    showSkin();
    on(TouchEvent::TOUCH, this, &Button::onTouch);
}

void Button::onDispose() {
    release(_pulse);
    action = {};
    actionParams.clear();
    rawTouch = {};
    soundManager.reset();
    data.clear();
    _skins = {};
    _labelStyles.clear();
    upEffect = overEffect = downEffect = disabledEffect = std::nullopt;
    Sprite::onDispose();
    _support.reset();
    _labelField.reset();
}

void Button::setEnabled(bool isEnabled) {
    // A countdown enables its button again every second: shown at rest there, a press under way would be lost and
    // the tap would do nothing. Hovered, it shows itself at rest.
    if (isEnabled && _isEnabled && plainStateOf(_state) == DOWN_STATE)
        return;
    _isEnabled = isEnabled;
    useHandCursor = isEnabled;
    // A toggle keeps its selection while disabled, because twinOf() picks the selected variant of
    // either state.
    showState(twinOf(isEnabled ? UP_STATE : DISABLED_STATE));
}

void Button::setSelected(bool isSelected) {
    if (!isToggle || isSelected == _isSelected)
        return;
    _isSelected = isSelected;
    showState(twinOf(UP_STATE));
    // Sent once the new state is on show. An unchanged value has returned above, so a listener
    // that sets the same value again starts no loop.
    dispatch(Event::CHANGE);
}

void Button::setSkin(State state, Ref<Texture> texture) {
    _skins[state] = std::move(texture);
    showSkin();
}

void Button::resize(double width, double height, std::optional<Rectangle> grid) {
    if (!skin())
        return;
    release(_support);
    // From now on the support is a sliced image, whose size showSkin() leaves alone when it
    // changes the texture.
    _support = grid ? make<Scale9Image>(skin(), *grid) : sliceBetweenEnds(skin(), height);
    _support->setSize(width, height);
    // Index 0 keeps the new support beneath the label and the icons.
    _container->addChildAt(_support, 0);
    showSkin();
    // A style without a width or height takes the support's, so the label has to follow the new
    // size.
    renderLabel();
}

void Button::setLabel(std::string label) {
    _label = std::move(label);
    renderLabel();
}

void Button::setLabelStyle(const LabelStyle& style, State state) {
    const Value* entry = std::get_if<Value>(&style);
    _labelStyles[state] = entry ? TextStyle::fromEntry(*entry, DEFAULT_STYLE) : std::get<TextStyle>(style);
    renderLabel();
}

Ref<Image> Button::addIcon(Ref<Texture> icon, Alignment align, std::optional<Point> offset, double fit) {
    const auto image = make<Image>(std::move(icon));
    // Measured before the icon is added, so that the icon does not count. Fitting comes before
    // aligning, which depends on the final size.
    const Rectangle content = _container->localBounds();
    if (fit != 0)
        AlignUtil::fit(content, image, false, fit);
    if (align != AlignUtil::ALIGN_NONE)
        AlignUtil::align(content, image, align, offset.value_or(Point()));
    else if (offset)
        image->setPosition(*offset);
    return _container->addChild(image);
}

void Button::highlight(int times, Duration duration, bool size, bool brightness) {
    // A pulse is one leg out and one back. For 3 pulses, 5 repeats after the first leg make 6
    // legs, and the button ends where it began.
    const int repeats = times * 2 - 1;
    if (brightness && !(_pulse && isTweening(_pulse))) {
        // The brightness tween has a target of its own, so that it and the size tween on the
        // button can each be checked for and run separately.
        _pulse = make<Object>();
        const Callback<void(double)> shine{this, [this](double amount) {
                                               if (_state == UP_STATE)
                                                   setBrightness(amount);
                                           }};
        const auto dark = [] { return 0.0; };
        tween(_pulse, duration).property("brightness", dark, shine, PULSE_BRIGHTNESS).repeat(repeats).yoyo();
    }
    if (size && !isTweening(this))
        tween(this, duration).scale(PULSE_SCALE).ease(ease::LINEAR).repeat(repeats).yoyo();
}

void Button::onTouch(const TouchEvent& event) {
    // Runs before the checks, so it also hears touches on a disabled button. It may disable or
    // dispose the button itself, which is why they follow it.
    rawTouch(event, *this);
    if (!_isEnabled || isDisposed())
        return;
    const Touch* touch = event.touchOn(this);
    if (!touch) {
        showState(twinOf(UP_STATE));
        return;
    }
    // Read before the state changes, so that the sound of a plain button plays when it goes down
    // and not again while it is down.
    const bool isDown = plainStateOf(_state) == DOWN_STATE;
    switch (touch->phase) {
    case TouchPhase::Hover:
        showState(twinOf(OVER_STATE));
        break;
    case TouchPhase::Began:
        showState(twinOf(DOWN_STATE));
        if (const auto sounds = soundManager.lock(); sounds && !sound.empty() && (isToggle || !isDown))
            sounds->playSound(sound, volume);
        break;
    case TouchPhase::Moved:
        // Dragging too far drops the press: the Ended phase then finds the button not down, and no
        // action runs.
        if (isDown && !keepDownOnRollOut && isOutside(touch->position))
            showState(twinOf(UP_STATE));
        break;
    case TouchPhase::Ended:
        if (isDown)
            completePress();
        break;
    }
}

bool Button::isOutside(Point stagePoint) const {
    // In stage space, like the touch position. A point exactly on the widened edge still counts as
    // inside.
    const Rectangle reach = boundsIn(nullptr).inflated(MAX_DRAG_DIST, MAX_DRAG_DIST);
    return stagePoint.x < reach.left() || stagePoint.x > reach.right() || stagePoint.y < reach.top() ||
           stagePoint.y > reach.bottom();
}

void Button::completePress() {
    // The state changes before the action runs, so the action sees the new selection. For a
    // toggle, CHANGE therefore comes before TRIGGERED.
    if (isToggle)
        setSelected(!_isSelected);
    else
        showState(UP_STATE);
    // Passes a copy, because an action that disposes the button clears actionParams.
    action(ParamsAction::Params(actionParams));
    dispatch(Event::TRIGGERED);
}

Button::State Button::twinOf(State plainState) const {
    return _isSelected ? static_cast<State>(static_cast<int>(plainState) + SELECTED_UP_STATE) : plainState;
}

void Button::showState(State state) {
    // Repeated hover events end here and do not restart the effect's tween.
    if (state == _state)
        return;
    _state = state;
    showSkin();
    applyEffect();
    renderLabel();
}

void Button::showSkin() {
    const Ref<Texture>& texture = _skins[_state];
    if (!texture)
        return;
    if (!_support) {
        _support = _container->addChildAt(make<Image>(texture), 0);
    } else if (const auto sliced = as<SlicedImage>(_support)) {
        sliced->setTexture(texture);
    } else if (const auto image = as<Image>(_support); image->texture() != texture) {
        // A plain image takes on the size of its new texture.
        image->setTexture(texture);
        image->readjustSize();
    }
}

void Button::applyEffect() {
    const std::array effects{&upEffect, &overEffect, &downEffect, &disabledEffect};
    const auto& own = *effects[plainStateOf(_state)];
    // A state without an effect uses the up effect. If that is missing too, the container stays as
    // it is.
    const auto& effect = own ? own : upEffect;
    if (!effect)
        return;
    if (const auto& vars = effect->vars) {
        // The old tween stops before the container is read. Values that the effect leaves out are
        // held where they are now: a scaleX of 0.9 stays 0.9.
        killTweensOf(_container);
        Tween& change = tween(_container, effect->duration)
                            .x(vars->x.value_or(_container->x))
                            .y(vars->y.value_or(_container->y))
                            .scaleX(vars->scaleX.value_or(_container->scaleX))
                            .scaleY(vars->scaleY.value_or(_container->scaleY))
                            .alpha(vars->alpha.value_or(_container->alpha));
        // With no frames to run, the change takes hold at once.
        if (effect->duration.frames == 0)
            change.complete();
    }
    setBrightness(effect->brightness);
}

void Button::setBrightness(double brightness) {
    if (brightness != 0)
        _container->colorFilter = ColorMatrixFilter().adjustBrightness(brightness);
    else
        _container->colorFilter.reset();
}

void Button::renderLabel() {
    if (_label.empty() || isDisposed())
        return;
    // A copy, so the size filled in below is not kept in the stored style and can differ after the
    // next resize.
    TextStyle style = _labelStyles.at(_labelStyles.contains(_state) ? _state : UP_STATE);
    // Zero stands for the support's own width, cut to a whole number: 120.6 becomes 120.
    if (_support && style.width == 0)
        style.width = static_cast<int>(_support->width());
    if (_support && style.height == 0)
        style.height = static_cast<int>(_support->height());
    if (_labelField)
        TextStyle::applyStyle(*_labelField, style);
    else
        _labelField = _container->addChild(DisplayUtil::createTextFieldFromStyle(style));
    _labelField->setText(_label);
}

} // namespace lumbrook
