/*
 * Turns entries of the layout table into display objects. The creating methods take a texture,
 * clip or text, build the object and pass it to place(), attachButton() or add(), which name it
 * and put it on the parent. Textures, clips and language texts come from managers that Panel holds
 * weakly, so these must be alive whenever one is asked for.
 */
#include "core/ui/ViewBuilder.h"

#include "core/managers/AssetsManager.h"
#include "core/managers/LangManager.h"
#include "core/ui/LinearProgress.h"
#include "core/ui/Panel.h"
#include "core/utils/DisplayUtil.h"
#include "core/utils/StringUtil.h"
#include "platform/clips/AnimationClip.h"
#include "platform/display/SlicedImage.h"

namespace lumbrook {

namespace {

template <class Manager>
Ref<Manager> required(const Weak<Manager>& manager) {
    // A manager that was never set and one that is already gone look the same here, and both end
    // in the exception.
    if (auto held = manager.lock())
        return held;
    throw std::logic_error("Panel::ASSETS_MANAGER and Panel::LANG_MANAGER must be set before a view is built");
}

/// Each language's text for it is what stands between the groups of three digits of a number.
constexpr std::string_view DIGIT_SEPARATOR_KEY = "digit_separator";

std::optional<Rectangle> gridOf(const Value& entry) {
    return entry["grid"] ? std::optional(DisplayUtil::toRectangle(entry["grid"])) : std::nullopt;
}

} // namespace

std::string langWith(std::string_view key, std::span<const Value> values) {
    return required(Panel::LANG_MANAGER)->getLangWith(key, values);
}

std::string langDigits(std::int64_t value) {
    return StringUtil::addDigitSeparators(value, lang(DIGIT_SEPARATOR_KEY));
}

Ref<Texture> ViewBuilder::texture(std::string_view name) {
    return required(Panel::ASSETS_MANAGER)->getTexture(name);
}

// For the layout key "LivesBar" and the element "support" this is "LivesBar.support".
std::string ViewBuilder::key(std::string_view element) const {
    return fmt::format("{}.{}", _layoutKey, element);
}

Ref<DisplayObject> ViewBuilder::image(std::string_view element, std::string_view textureName) const {
    if (const auto grid = gridOf(LayoutManager::ask(key(element))))
        return place(element, make<Scale9Image>(texture(textureName), *grid));
    return picture(element, textureName);
}

Ref<Image> ViewBuilder::picture(std::string_view element, std::string_view textureName) const {
    return place(element, make<Image>(texture(textureName)));
}

Ref<Image> ViewBuilder::decoration(std::string_view element, std::string_view textureName) const {
    const auto ornament = picture(element, textureName);
    ornament->touchable = false;
    return ornament;
}

Ref<TextField> ViewBuilder::label(std::string_view element, std::string text) const {
    const Value& entry = LayoutManager::ask(key(element));
    // The field is made from the style and goes straight to add(), past LayoutManager::apply(), so
    // the rotation has to be carried over by hand.
    const double rotation = entry["rotation"].numberOr(0);
    const auto field = DisplayUtil::createTextFieldFromStyle(TextStyle::fromEntry(entry, {}), std::move(text));
    field->rotation = rotation;
    add(element, field);
    return field;
}

Ref<Button> ViewBuilder::button(std::string_view element, std::string_view textureName, ParamsAction action,
                                std::string text) const {
    return attachButton(element, Button::createButton(texture(textureName), std::move(action)), std::move(text));
}

Ref<Button> ViewBuilder::toggle(std::string_view element, std::string_view textureName,
                                std::string_view selectedTextureName, ParamsAction action, std::string text) const {
    auto made = Button::createToggleButton(texture(textureName), texture(selectedTextureName), std::move(action));
    return attachButton(element, std::move(made), std::move(text));
}

Ref<LinearProgress> ViewBuilder::progress(std::string_view element, std::string_view barTextureName,
                                          std::string_view meterTextureName, bool tweened) const {
    const auto bar = texture(barTextureName);
    const auto meter = texture(meterTextureName);
    const Value& given = LayoutManager::ask(key(element))["meter"];
    // Centres the meter when the entry gives no place for it: a bar of 200 by 30 and a meter of
    // 180 by 20 give 10, 5. Both textures are checked first because either may be null.
    const Point meterPos = !given && bar && meter ? (bar->size() - meter->size()) * 0.5 : DisplayUtil::toPoint(given);
    return place(element, make<LinearProgress>(bar, meter, meterPos, tweened));
}

Ref<AnimationClip> ViewBuilder::clip(std::string_view element, std::string_view animation, std::string_view bundle,
                                     bool firstRun) const {
    const auto made = required(Panel::ASSETS_MANAGER)->createAnimationClip(animation, bundle, firstRun);
    // A missing clip stays null. attach() skips it, so the caller gets null and the parent gets no
    // child.
    if (made) {
        made->touchable = false;
        made->loop = true;
        made->play();
    }
    return place(element, made);
}

Ref<Button> ViewBuilder::attachButton(std::string_view element, Ref<Button> button, std::string text) const {
    Value entry = LayoutManager::ask(key(element));
    // The size goes into the skin through resize(), with the grid if there is one, and is then
    // taken out of this entry so that apply() below does not set it a second time. A side the
    // entry leaves out keeps the button's present length.
    if (entry.has("width") || entry.has("height")) {
        button->resize(entry["width"].numberOr(button->width()), entry["height"].numberOr(button->height()),
                       gridOf(entry));
        entry.erase("width");
        entry.erase("height");
    }
    // Placed before it has a label, whose box may be shifted off the skin.
    LayoutManager::apply(button, entry);
    // Only a text that is there already makes a lacking style count as missing.
    button->setLabelStyle(text.empty() ? entry["label"] : LayoutManager::ask(key(element) + ".label"));
    button->setLabel(std::move(text));
    add(element, button);
    return button;
}

void ViewBuilder::attach(std::string_view element, const Ref<DisplayObject>& object) const {
    if (!object)
        return;
    LayoutManager::apply(object, key(element));
    add(element, object);
}

void ViewBuilder::add(std::string_view element, const Ref<DisplayObject>& object) const {
    // The name is the element alone, without the layout key, so two builders with different keys
    // can give children of one parent the same name.
    object->name = element;
    _parent->addChild(object);
}

} // namespace lumbrook
