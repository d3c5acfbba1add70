/*
 * Takes a pop-up from creation to disposal. init() announces the panel, then has the subclass
 * build its content, usually starting with createCommonChildren() and ending with
 * announceContentReady(). close() only stores its callback and announces the closing; the callback
 * waits in _onClose until onDispose() runs it.
 */
#include "core/ui/Panel.h"

#include "core/events/PanelEvent.h"

namespace lumbrook {

namespace {

// A decoration that the layout turns by exactly this angle is also widened.
constexpr double WIDENED_DECORATION_ROTATION = -1;
constexpr double WIDENED_DECORATION_SCALE = 1.5;

} // namespace

void Panel::init() {
    dispatch(PanelEvent::ON_CREATE, {.panel = ref(this)});
    createChildren();
}

void Panel::close(Action onClose) {
    touchable = false;
    // A repeated call returns here, so the first call's onClose is kept and a later one is
    // dropped.
    if (std::exchange(_isClosing, true))
        return;
    _onClose = std::move(onClose);
    dispatch(PanelEvent::ON_CLOSE, {.panel = ref(this)});
}

Action Panel::closeAction() {
    return {this, [this] { close(); }};
}

void Panel::onDispose() {
    Sprite::onDispose();
    initObj = {};
    openTransition.reset();
    closeTransition.reset();
    transition.reset();
    // Taken out of the member before it runs, so _onClose is already empty during the callback.
    std::exchange(_onClose, {})();
}

ViewBuilder Panel::createCommonChildren(std::string layoutKey, std::string title, const CommonElements& elements,
                                        Action onClose) {
    const ViewBuilder ui(this, std::move(layoutKey));
    commonElements = elements;
    // offsets starts out as a set Point(), so the layout's entry counts only if offsets was
    // emptied beforehand.
    if (!offsets && ui.has(elements.offsets))
        offsets = ui.point(elements.offsets);
    if (ui.has(elements.support))
        support = ui.image(elements.support, elements.supportTexture);
    if (ui.has(elements.header))
        header = ui.image(elements.header, elements.headerTexture);
    for (const auto& [element, texture] : elements.decorations) {
        const auto image = decorations[element] = ui.decoration(element, texture);
        if (image->rotation == WIDENED_DECORATION_ROTATION)
            image->scaleX = WIDENED_DECORATION_SCALE;
    }
    if (ui.has(elements.closeSupport))
        closeSupport = ui.image(elements.closeSupport, elements.closeSupportTexture);
    if (ui.has(elements.closeButton))
        closeButton = ui.button(elements.closeButton, elements.closeButtonTexture, onClose ? onClose : closeAction());
    if (ui.has(elements.txtTitle))
        txtTitle = ui.label(elements.txtTitle, std::move(title));
    return ui;
}

void Panel::announceContentReady() {
    ready = true;
    dispatch(PanelEvent::ON_CONTENT_READY, {.panel = ref(this)});
}

} // namespace lumbrook
