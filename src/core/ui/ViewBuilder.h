#pragma once

#include "core/managers/LayoutManager.h"
#include "core/ui/Button.h"
#include "platform/display/TextField.h"

#include <span>

namespace lumbrook {

class AnimationClip;
class LinearProgress;

/// The player's text for a key, with a list of values for its placeholders.
std::string langWith(std::string_view key, std::span<const Value> values);

/// A whole number with its digits in threes as the player's language writes them: 10,170 in English, 10.170 in
/// German. The score, coins and amounts use it rather than a fixed ",": a German or Greek player would read "10,170"
/// as ten point one seven.
std::string langDigits(std::int64_t value);

/// The player's text for a key: `lang("label_level", 12)`.
template <class... Values>
std::string lang(std::string_view key, const Values&... values) {
    const std::initializer_list<Value> list = {Value(values)...};
    return langWith(key, list);
}

/// Builds a view from the entries under one key of the layout table. Each call makes one element, names it, places it
/// by its entry, puts it on top of the parent and returns it:
///
///     const ViewBuilder ui(this, "LivesBar");
///     ui.image("support", "bars/support");
///     _txtLives = ui.label("txtLives", lang("label_full"));
///     ui.button("addButton", "bars/add", {this, &LivesBar::onAdd});
///
/// It does not own the parent, so it may be kept as a member.
class ViewBuilder {
public:
    ViewBuilder(Ptr<Sprite> parent, std::string layoutKey) : _parent(parent), _layoutKey(std::move(layoutKey)) {}

    /// The same entries, for another parent.
    ViewBuilder into(Ptr<Sprite> parent) const { return {parent, _layoutKey}; }
    /// The same parent, with the entries of another key.
    ViewBuilder under(std::string layoutKey) const { return {_parent, std::move(layoutKey)}; }

    /// Nine-sliced when the entry has a `grid`.
    Ref<DisplayObject> image(std::string_view element, std::string_view textureName) const;
    /// Never sliced, for a texture that changes later.
    Ref<Image> picture(std::string_view element, std::string_view textureName) const;
    /// A picture that lets touches through.
    Ref<Image> decoration(std::string_view element, std::string_view textureName) const;
    /// The entry is the text's style and box.
    Ref<TextField> label(std::string_view element, std::string text = {}) const;
    /// The entry's `label` is the text's style. Its width and height stretch the skin and leave the text as it is.
    Ref<Button> button(std::string_view element, std::string_view textureName, ParamsAction action,
                       std::string text = {}) const;
    Ref<Button> toggle(std::string_view element, std::string_view textureName, std::string_view selectedTextureName,
                       ParamsAction action = {}, std::string text = {}) const;
    /// The meter lies at the entry's `meter`, or else in the middle of the bar.
    Ref<LinearProgress> progress(std::string_view element, std::string_view barTextureName,
                                 std::string_view meterTextureName, bool tweened = false) const;
    /// An untouchable clip that plays in a loop. Null when it is missing.
    Ref<AnimationClip> clip(std::string_view element, std::string_view animation, std::string_view bundle = {},
                            bool firstRun = false) const;
    /// Any other object. Fill a container first if its entry gives a centre or a size.
    template <class T>
    Ref<T> place(std::string_view element, Ref<T> object) const {
        attach(element, object);
        return object;
    }

    std::string key(std::string_view element) const;
    bool has(std::string_view element) const { return LayoutManager::has(key(element)); }
    double number(std::string_view element) const { return LayoutManager::ask(key(element)).numberOr(0); }
    Point point(std::string_view element) const { return LayoutManager::askPoint(key(element)); }
    Rectangle rectangle(std::string_view element) const { return LayoutManager::askRectangle(key(element)); }
    TextStyle style(std::string_view element) const { return LayoutManager::askStyle(key(element)); }

    /// Null, and recorded as missing, when it is not loaded.
    static Ref<Texture> texture(std::string_view name);

private:
    void attach(std::string_view element, const Ref<DisplayObject>& object) const;
    void add(std::string_view element, const Ref<DisplayObject>& object) const;
    Ref<Button> attachButton(std::string_view element, Ref<Button> button, std::string text) const;

    Sprite* _parent;
    std::string _layoutKey;
};

} // namespace lumbrook
