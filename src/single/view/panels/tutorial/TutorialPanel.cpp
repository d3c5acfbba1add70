#include "single/view/panels/tutorial/TutorialPanel.h"

#include "core/managers/AssetsManager.h"
#include "core/managers/LangManager.h"
#include "core/managers/LayoutManager.h"
#include "core/managers/PopUpManager.h"
#include "core/managers/ScreensManager.h"
#include "core/utils/AlignUtil.h"
#include "core/utils/MathUtil.h"
#include "platform/clips/AnimationClip.h"
#include "platform/display/Quad.h"
#include "platform/display/RenderTexture.h"
#include "platform/display/SlicedImage.h"
#include "platform/display/Touch.h"
#include "platform/tween/Tween.h"
#include "single/controller/Context.h"
#include "single/controller/FunnelController.h"
#include "single/controller/SetupMap.h"
#include "single/events/TutorialEvent.h"
#include "single/model/TutorialsModel.h"
#include "single/view/alerts/level/OutOfMovesAlert.h"
#include "single/view/bars/level/HelpersBar.h"
#include "single/view/components/map/Map3.h"
#include "single/view/game/Board.h"
#include "single/view/game/BoardUtils.h"
#include "single/view/game/Bubble.h"
#include "single/view/game/Cannon.h"
#include "single/view/game/Game.h"
#include "single/view/game/GameEffects.h"
#include "single/view/game/elements/cannonBubbles/CannonBubble.h"
#include "single/view/panels/level/LevelStartPanel.h"
#include "single/view/panels/tutorial/TutorialScreen.h"
#include "single/view/screens/GameScreen.h"
#include "single/view/screens/MapScreen.h"

#include <cmath>

namespace lumbrook {

namespace {

constexpr const char* LAYOUT_KEY = "TutorialPanel";
constexpr const char* FIRST_TUTORIAL = "level1_1_match3";
constexpr const char* TOXIC_TUTORIAL = "level501_2_toxic";
constexpr int TOXIC_TALL_BOARD = 21;
constexpr double TOXIC_LIFT = 28;
constexpr double TOXIC_SPAN = 3.5;        // Slot widths.
constexpr double LAUNCHER_BAND_TOP = 800; // In a level, what lies this low belongs to the launcher's band.
constexpr Duration TOUCH_UNLOCK_DELAY = frames(30);
constexpr Duration ANIMATION_START_DELAY = frames(10);
constexpr Duration FADE_DURATION = frames(30);
constexpr double OUT_OF_MOVES_LIFT = 488;
constexpr double CAPTION_SHIFT = 10;
constexpr double CAPTION_DROP = 100;
constexpr double MAP_CHANGES_SCALE = 120;
constexpr double TITLE_BELOW_SUPPORT = 20;
constexpr double BODY_BELOW_TITLE = 40;
constexpr double HOST_RIGHT_OF_CENTRE = 80;
constexpr double HOST_BELOW_SUPPORT = 40;
// The rounded cut-out's picture: a square of 100 with corners of 25.
constexpr double CUT_ROUND_RADIUS = 25;
constexpr Rectangle CUT_ROUND_GRID{25, 25, 50, 50};

constexpr std::string_view GOAL_TUTORIALS[] = {"level15_1_colorTask", "level2_1_nutTask", "level6_2_task"};

bool isOneOf(std::span<const std::string_view> ids, std::string_view id) {
    return std::ranges::count(ids, id) > 0;
}

using Setter = void (*)(DisplayObject&, double);
using Change = std::pair<const char*, Setter>;

/// What a row's changes set of the box, its title and its text.
constexpr Change BOX_CHANGES[] = {{"x", [](DisplayObject& o, double v) { o.x = v; }},
                                  {"y", [](DisplayObject& o, double v) { o.y = v; }},
                                  {"width", [](DisplayObject& o, double v) { o.setWidth(v); }},
                                  {"height", [](DisplayObject& o, double v) { o.setHeight(v); }}};
/// What they set of the animation and the character.
constexpr Change PLACE_CHANGES[] = {{"x", [](DisplayObject& o, double v) { o.x = v; }},
                                    {"y", [](DisplayObject& o, double v) { o.y = v; }},
                                    {"scaleX", [](DisplayObject& o, double v) { o.scaleX = v; }},
                                    {"scaleY", [](DisplayObject& o, double v) { o.scaleY = v; }}};

/// Each value that is there and not 0.
void setChanged(const Ref<DisplayObject>& part, const Value& change, std::span<const Change> keys) {
    if (!part || !change.isObject())
        return;
    for (const auto& [key, set] : keys) {
        if (const double value = change[key].numberOr(0); value != 0)
            set(*part, value);
    }
}

} // namespace

void TutorialPanel::createChildren() {
    _tutorial = initObj.get<TutorialVO>();
    const Value& data = _tutorial.data;
    if (_tutorial.id == FIRST_TUTORIAL)
        FunnelController::funnel("tutorial11CreatingPanel");
    delayedCall(TOUCH_UNLOCK_DELAY, {this, [this] { _isTouchUnlocked = true; }});

    _texture = std::make_shared<RenderTexture>(AlignUtil::STAGE_WIDTH, AlignUtil::STAGE_HEIGHT);
    _dimmer = make<TutorialScreen>(_texture);
    computeOffset();
    if (_tutorial.trigger == TutorialsModel::TUTORIAL_TRIGGER_RETURN_TO_MAP)
        rewriteChangesAroundCentre();
    addChild(_dimmer);
    drawOverlay();

    CommonElements elements;
    elements.supportTexture = "panels/tutorialSupport";
    const ViewBuilder ui = createCommonChildren(LAYOUT_KEY, Context::langManager().getLang(_tutorial.title), elements,
                                                {this, &TutorialPanel::onSkip});
    _holder = ui.image("holder", "panels/holder");
    _host = ui.picture("character", "panels/tutorialHost");
    createHighlights();
    on(TouchEvent::TOUCH, this, &TutorialPanel::onTouch);

    if (!_tutorial.text.empty()) {
        _txtBody = ui.label("txtBody", langWith(_tutorial.text, _tutorial.textParams));
        _okButton = ui.button("okButton", "panels/playButton", {this, &TutorialPanel::onSkip},
                              Context::langManager().getLang("button_okTutorial"));
    }
    BoardUtils* board = BoardUtils::instance();
    if (data["showSlingshot"].boolOr(false) && board) {
        board->board().cannon().moveSlingshotParts(this, data["showPath"].boolOr(false), -SetupMap::BOARD_OFFSET.x);
        _launcherParts = as<Sprite>(childAt(numChildren() - 1));
    }
    if (!_tutorial.animation.empty())
        createAnimation();
    if (data["allowShootingArea"].isList() && !data["pointer"].isNone() && data["pointer"].toBool())
        createPointer();
    if (const double angle = data["lockAngle"].numberOr(0); angle != 0 && board) {
        board->board().cannon().lockedAngle = angle;
        board->board().cannon().aim({});
    }
    applyChanges();
    hideParts();
    announceContentReady();
    moveByOffset();
    if (_tutorial.id == FIRST_TUTORIAL)
        FunnelController::funnel("tutorial11PanelCreated");
}

// The offset starts at the origin and keeps it when the panel or alert to be placed over has already gone: there is
// then nothing to read a place from.
void TutorialPanel::computeOffset() {
    const Value& data = _tutorial.data;
    const PopUpManager& popUps = Context::popUpManager();
    if (_tutorial.trigger == TutorialsModel::TUTORIAL_TRIGGER_LEVEL_START_PANEL || data["preLevel"].boolOr(false)) {
        if (const auto panel = popUps.getPanel<LevelStartPanel>())
            _offset = {panel->x, panel->offsets.value_or(Point()).y};
    } else if (_tutorial.trigger == TutorialsModel::TUTORIAL_TRIGGER_RETURN_TO_MAP) {
        _offset = {};
    } else if (data["outOfMoves"].boolOr(false)) {
        if (const auto alert = popUps.getPanel<OutOfMovesAlert>())
            _offset = {alert->x, alert->y - OUT_OF_MOVES_LIFT * alert->scaleX};
    } else {
        _offset = {SetupMap::BOARD_OFFSET.x, static_cast<double>(SetupMap::TOP_OFFSET)};
    }
}

/// On the map the box sits in the middle of the screen, lower as the map is shown larger.
void TutorialPanel::rewriteChangesAroundCentre() {
    Value& changes = _tutorial.data.edit("changes");
    if (!changes.isObject())
        return;
    const double cx = AlignUtil::STAGE_WIDTH / 2.0;
    const double cy = AlignUtil::STAGE_HEIGHT / 2.0;
    const auto map = as<MapScreen>(Context::screensManager().getScreen("mapScreen"));
    const double s = std::floor(MAP_CHANGES_SCALE * (map && map->map() ? map->map()->scaleX : 1));
    const auto width = [&](std::string_view part) { return changes[part]["width"].numberOr(0); };
    if (changes.has("support")) {
        Value& support = changes.edit("support");
        support.set("x", cx - width("support") / 2);
        support.set("y", cy - width("support") / 2 + s);
    }
    const double supportY = changes["support"]["y"].numberOr(0);
    if (changes.has("txtTitle")) {
        changes.edit("txtTitle").set("x", cx - width("txtTitle") / 2);
        changes.edit("txtTitle").set("y", supportY + TITLE_BELOW_SUPPORT);
    }
    if (changes.has("txtBody")) {
        changes.edit("txtBody").set("x", cx - width("txtBody") / 2);
        changes.edit("txtBody").set("y", changes["txtTitle"]["y"].numberOr(0) + BODY_BELOW_TITLE);
    }
    if (changes.has("host")) {
        changes.edit("host").set("x",
                                 changes["support"]["x"].numberOr(0) + HOST_RIGHT_OF_CENTRE + width("support") / 2);
        changes.edit("host").set("y", supportY + changes["support"]["height"].numberOr(0) + HOST_BELOW_SUPPORT);
    }
}

void TutorialPanel::drawOverlay() {
    const auto overlay = make<Quad>(AlignUtil::STAGE_WIDTH, AlignUtil::STAGE_HEIGHT, 0);
    overlay->alpha = _tutorial.invisibleBubble ? 0 : LayoutManager::ask("TutorialPanel.overlay.alpha").numberOr(0.6);
    overlay->blendMode = BlendMode::Normal;
    _texture->draw(overlay);
}

void TutorialPanel::createHighlights() {
    const std::string shape = _tutorial.data["bubbleShape"].textOr("");
    const int placeholder = _tutorial.data["levelPlaceholder"].intOr(0);
    std::vector<TutorialHighlight> touchAreas;
    const BoardUtils* board = BoardUtils::instance();
    for (std::size_t i = 0; i < _tutorial.bubbles.size(); ++i) {
        TutorialHighlight highlight = TutorialsModel::processBubble(_tutorial.bubbles[i], shape, placeholder);
        if (!highlight.boardBubble) {
            touchAreas.push_back(highlight);
        } else {
            // No point of the stage falls in a board cell's touch area: the dimmer takes touches on its holes.
            if (_tutorial.id == TOXIC_TUTORIAL && board && board->board().lastBubbleRow == TOXIC_TALL_BOARD)
                highlight.y += 1;
            highlight = TutorialsModel::transformBoardBubble(highlight);
        }
        cut(highlight, touchAreas, highlight.boardBubble ? -1 : static_cast<int>(touchAreas.size()) - 1);
    }
    if (_tutorial.type != TutorialsModel::SIMPLE_CLICK_TUTORIAL)
        _dimmer->bubbles = std::move(touchAreas);
}

/// Erases a picture from the dimmer: stretched over `area`, or kept in its proportions at `area`'s width, or, with an
/// angle, standing on its bottom centre at `area`'s position, `area`'s height tall and turned by `angle` degrees.
void TutorialPanel::cutImage(std::string_view textureName, Rectangle area, ImageFit fit, double angle) {
    const auto image = make<Image>(ViewBuilder::texture(textureName));
    if (!image->texture())
        return;
    image->readjustSize();
    image->blendMode = BlendMode::Erase;
    if (angle != 0) {
        image->setHeight(area.height);
        image->alignPivot(0.5, 1);
        image->rotation = angle * std::numbers::pi / 180;
    } else if (fit == ImageFit::Stretch) {
        image->setSize(area.width, area.height);
    } else {
        const double width = image->width();
        image->setWidth(area.width);
        image->setHeight(image->height() * area.width / width);
    }
    image->setPosition(area.position());
    _texture->draw(image);
}

/// A bubble's picture one unit narrower than it is, in its proportions: the hole of one cell.
void TutorialPanel::cutBubble(Point at) {
    const Ref<Texture> bubble = ViewBuilder::texture("bubble/bubble2");
    if (bubble)
        cutImage("bubble/bubble2", {at.x, at.y, bubble->width() - 1, 0}, ImageFit::Proportional);
}

/// The launcher stands lower on a tall screen and higher on a short one than on the phone that the rows are made for.
/// In a level, what a row puts in the launcher's band goes with it: the hole and touch area, or the lesson on swapping
/// would open the dimmer beside the swap and never be passed; a held shot's lit path, which would otherwise start in
/// the air above or below the launcher it shows the way out of; and the box beside the launcher, whose words the
/// lowered launcher would otherwise cover.
double TutorialPanel::launcherLowering(double y) const {
    const Value& data = _tutorial.data;
    const bool overPanel = _tutorial.trigger == TutorialsModel::TUTORIAL_TRIGGER_LEVEL_START_PANEL ||
                           data["preLevel"].boolOr(false) || data["outOfMoves"].boolOr(false);
    const bool isInLevel =
        BoardUtils::instance() && _tutorial.trigger != TutorialsModel::TUTORIAL_TRIGGER_RETURN_TO_MAP;
    return y >= LAUNCHER_BAND_TOP && !overPanel && isInLevel ? Game::lowering() : 0;
}

/// `touchIndex` is the highlight's touch area, or -1 for none. The touch area keeps the highlight's own rectangle,
/// moved only with the booster bar and with the panel or alert that the tutorial lies over, whatever is cut open.
void TutorialPanel::cut(const TutorialHighlight& h, std::vector<TutorialHighlight>& touchAreas, int touchIndex) {
    const double slot = Bubble::BUBBLE_SLOT_SIZE.x;
    if (h.type == TutorialsModel::TUTORIAL_BUBBLE_ELLIPSE_2)
        cutImage("roundCutout", h.rectangle(), ImageFit::Stretch);
    if (h.angle != 0)
        return cutImage("bubblePath", {h.x + _offset.x, h.y + _offset.y + launcherLowering(h.y), 0, h.height},
                        ImageFit::Proportional, h.angle);
    if (h.boardBubble)
        return cutBoardCells(h);
    if (h.type == TutorialsModel::TUTORIAL_BUBBLE_ELLIPSE && h.width == slot && h.height == slot)
        return cutBubble(h.rectangle().position());

    // The shape's position starts at the origin, or at its bottom centre for a rounded rectangle, and moves; the
    // shape keeps its size.
    const bool isRound = h.type == TutorialsModel::TUTORIAL_BUBBLE_ROUND_RECT;
    const Point pivot = isRound ? Point{std::round(h.x + h.width / 2), std::round(h.y + h.height)} : Point();
    Point position = pivot + _offset;
    TutorialHighlight* touchArea = touchIndex >= 0 ? &touchAreas[touchIndex] : nullptr;
    const Value& data = _tutorial.data;
    if (isOneOf(TutorialsModel::BOOSTER_BAR_TUTORIALS, _tutorial.id)) {
        if (const GameScreen* screen = GameEffects::gameScreen(); screen && screen->helpersBar()) {
            const Point bar = screen->helpersBar()->position();
            position = position + bar - _offset;
            if (touchArea) {
                touchArea->x += bar.x;
                touchArea->y += bar.y;
            }
        }
    }
    if (isOneOf(GOAL_TUTORIALS, _tutorial.id))
        position.x -= _offset.x;
    const bool overLevelStart =
        _tutorial.trigger == TutorialsModel::TUTORIAL_TRIGGER_LEVEL_START_PANEL || data["preLevel"].boolOr(false);
    const bool overOutOfMoves = data["outOfMoves"].boolOr(false);
    const PopUpManager& popUps = Context::popUpManager();
    const Ref<DisplayObject> scaledBy = overLevelStart   ? Ref<DisplayObject>(popUps.getPanel<LevelStartPanel>())
                                        : overOutOfMoves ? Ref<DisplayObject>(popUps.getPanel<OutOfMovesAlert>())
                                                         : nullptr;
    if (scaledBy) {
        position.x *= scaledBy->scaleX;
        position.y *= scaledBy->scaleY;
    }
    if (touchArea && (overLevelStart || overOutOfMoves)) {
        touchArea->x += _offset.x;
        touchArea->y += _offset.y;
    }
    const double lowering = launcherLowering(h.y);
    position.y += lowering;
    if (touchArea)
        touchArea->y += lowering;
    cutShape(h.type, h.rectangle().translated(position - pivot), h.rectRadius);
}

/// A highlight of board cells, already mapped onto the stage: the top row of them, or the toxic tutorial's wider
/// square.
void TutorialPanel::cutBoardCells(const TutorialHighlight& h) {
    const double slot = Bubble::BUBBLE_SLOT_SIZE.x;
    if (_tutorial.id == TOXIC_TUTORIAL) {
        // The wide square is centred where the shape stands: a rounded one stands on its bottom centre. Any other
        // shape stands at the stage's corner, so it is centred on its own rectangle, where the protector is.
        const Point standsAt = h.type == TutorialsModel::TUTORIAL_BUBBLE_ROUND_RECT
                                   ? Point{std::round(h.x + h.width / 2), std::round(h.y + h.height)}
                                   : h.rectangle().center();
        const Point centre = standsAt - Point{0, TOXIC_LIFT};
        const double span = TOXIC_SPAN * slot;
        // The shape grows whole, its corners with it.
        const double radius = (h.rectRadius != 0 ? h.rectRadius : DEFAULT_RECT_RADIUS) * span / h.width;
        return cutShape(h.type, {centre.x - span / 2, centre.y - span / 2, span, span}, radius);
    }
    for (int k = 0; k < h.columns; ++k)
        cutBubble({h.x + k * slot, h.y});
}

/// An "ellipse2" has no shape of its own: its picture was cut already.
void TutorialPanel::cutShape(std::string_view type, Rectangle area, double radius) {
    Ref<DisplayObject> shape;
    if (type == TutorialsModel::TUTORIAL_BUBBLE_ELLIPSE_2) {
        return;
    } else if (type == TutorialsModel::TUTORIAL_BUBBLE_ELLIPSE) {
        shape = make<Image>(ViewBuilder::texture("tutorial/cutCircle"));
    } else if (type == TutorialsModel::TUTORIAL_BUBBLE_ROUND_RECT) {
        const Ref<Texture> texture = ViewBuilder::texture("tutorial/cutRound");
        const double corner = radius != 0 ? radius : DEFAULT_RECT_RADIUS;
        if (texture)
            shape = make<Scale9Image>(texture, CUT_ROUND_GRID, corner / CUT_ROUND_RADIUS);
    } else {
        shape = make<Image>(ViewBuilder::texture("tutorial/cutSquare"));
    }
    if (!shape)
        return;
    shape->blendMode = BlendMode::Erase;
    shape->setPosition(area.position());
    shape->setSize(area.width, area.height);
    _texture->draw(shape);
}
void TutorialPanel::createAnimation() {
    const std::string bundle = SetupMap::useFirstRunAtlas() ? "FirstRun" : _tutorial.animation;
    _animation = Context::assetsManager().createAnimationClip(_tutorial.animation, bundle);
    if (!_animation)
        return;
    _animation->loop = false;
    addChild(_animation);
    const ViewBuilder ui(this, LAYOUT_KEY);
    _animation->setPosition(ui.point("animation"));
    _animation->setScale(LayoutManager::ask("TutorialPanel.animation.scaleX").numberOr(1));
    _animation->x += _tutorial.data["animOffsetX"].numberOr(0);

    const Value& slides = _tutorial.data["slides"];
    if (slides.isList() && !slides.items().empty()) {
        for (const Value& slide : slides.items())
            _slides.emplace_back(slide["id"].textOr(""), slide["dur"].intOr(0));
        _animation->setSequence(_slides.front().first, false);
        showSlide(0);
        delayedCall(ANIMATION_START_DELAY, {this, [this] { _animation->play(); }});
        delayedCall(ANIMATION_START_DELAY + frames(_slides.front().second), {this, &TutorialPanel::fadeAnimationOut});
    } else if (_tutorial.data["static"].boolOr(false)) {
        _animation->gotoAndStop(1);
    } else {
        _animation->on(Event::COMPLETE, this, &TutorialPanel::fadeAnimationOut);
        delayedCall(ANIMATION_START_DELAY, {this, [this] { _animation->play(); }});
    }
}

/// Without slides the clip fades, starts again and fades in; with them the next slide comes in.
void TutorialPanel::fadeAnimationOut() {
    if (!_animation)
        return;
    if (_slides.empty())
        _animation->stop();
    tween(_animation, FADE_DURATION)
        .alpha(0)
        .onComplete({this, [this] {
                         if (_slides.empty()) {
                             _animation->gotoAndPlay(1);
                         } else {
                             _slide = (_slide + 1) % _slides.size();
                             showSlide(_slide);
                             _animation->setSequence(_slides[_slide].first);
                             delayedCall(frames(_slides[_slide].second), {this, &TutorialPanel::fadeAnimationOut});
                         }
                         tween(_animation, FADE_DURATION).alpha(1);
                     }});
}

void TutorialPanel::showSlide(std::size_t index) {
    const std::string key = _tutorial.text + "_" + _slides[index].first;
    if (_txtBody && Context::langManager().hasKey(key))
        _txtBody->setText(langWith(key, _tutorial.textParams));
}

void TutorialPanel::createPointer() {
    const Value& data = _tutorial.data;
    const Value& at = data["pointer"].isList() ? data["pointer"] : data["allowShootingArea"];
    const Point p{at[0].numberOr(0), at[1].numberOr(0)};
    _pointer = Context::assetsManager().createAnimationClip("click", "click");
    if (!_pointer)
        return;
    const ViewBuilder ui(this, LAYOUT_KEY);
    _txtClick = ui.label("txtClick", Context::langManager().getLang("tutorial_tap"));
    _txtClick->x = p.x + _offset.x + CAPTION_SHIFT - _txtClick->width() / 2;
    _txtClick->y = p.y + CAPTION_DROP + _offset.y;
    _pointer->loop = true;
    _pointer->touchable = false;
    _pointer->gotoAndPlay(1);
    _pointer->setPosition(p);
    addChild(_pointer);
}

void TutorialPanel::applyChanges() {
    const Value& changes = _tutorial.data["changes"];
    if (_animation && changes.has("animation")) {
        setChanged(_animation, changes["animation"], PLACE_CHANGES);
        _animation->x += _tutorial.data["animOffsetX"].numberOr(0);
    }
    setChanged(support, changes["support"], BOX_CHANGES);
    setChanged(_txtBody, changes["txtBody"], BOX_CHANGES);
    setChanged(txtTitle, changes["txtTitle"], BOX_CHANGES);
    if (changes.has("host")) {
        setChanged(_host, changes["host"], PLACE_CHANGES);
    } else if (_host) {
        _host->dispose();
        _host = nullptr;
    }
}

void TutorialPanel::hideParts() {
    const Value& data = _tutorial.data;
    const auto hide = [](const Ref<DisplayObject>& part) {
        if (part)
            part->visible = false;
    };
    if (data["hidePanel"].boolOr(false)) {
        for (const Ref<DisplayObject>& part : {support, Ref<DisplayObject>(_okButton), _holder,
                                               Ref<DisplayObject>(_txtBody), Ref<DisplayObject>(txtTitle), _host})
            hide(part);
    }
    if (data["hideHolder"].boolOr(false))
        hide(_holder);
    if (data["hideButton"].boolOr(false))
        hide(_okButton);
}

void TutorialPanel::moveByOffset() {
    const Value& box = _tutorial.data["changes"]["support"];
    const double boxLowering = box.has("y") ? launcherLowering(box["y"].toNumber()) : 0;
    const std::initializer_list<Ref<DisplayObject>> boxParts = {
        _host,   Ref<DisplayObject>(_txtBody), Ref<DisplayObject>(txtTitle), support,
        _holder, Ref<DisplayObject>(_okButton)};
    for (const Ref<DisplayObject>& part : boxParts) {
        if (part && part->visible)
            part->setPosition(part->position() + _offset + Point{0, boxLowering});
    }
    for (const Ref<DisplayObject>& part : {Ref<DisplayObject>(_animation), Ref<DisplayObject>(_pointer)}) {
        if (part && part->visible)
            part->setPosition(part->position() + _offset);
    }
}

void TutorialPanel::onTouch(const TouchEvent& event) {
    if (event.touch.phase != TouchPhase::Ended || _isCloseSent)
        return;
    const bool hasButton = _okButton && _okButton->visible;
    if (_tutorial.type == TutorialsModel::SIMPLE_CLICK_TUTORIAL || (hasButton && _isTouchUnlocked))
        onSkip();
}

void TutorialPanel::onSkip() {
    off(TouchEvent::TOUCH, this);
    if (_tutorial.id == FIRST_TUTORIAL) {
        FunnelController::funnel("tutorial11PanelClick");
        FunnelController::funnel("tutorial11PanelClosed");
    }
    if (std::exchange(_isCloseSent, true))
        return;
    Context::dispatcher().dispatch(TutorialEvent::CLOSE_TUTORIAL);
}

void TutorialPanel::putLauncherBack() {
    BoardUtils* board = BoardUtils::instance();
    if (_launcherParts && _launcherParts->parent() == this && board)
        board->board().cannon().moveSlingshotParts(&board->board().cannon());
    else if (_launcherParts && _launcherParts->parent() == this)
        _launcherParts->removeFromParent(); // The launcher has gone; it is not ours to dispose of.
    _launcherParts = nullptr;
}

void TutorialPanel::onDispose() {
    off(TouchEvent::TOUCH, this);
    putLauncherBack();
    if (_animation) {
        killTweensOf(_animation);
        killDelayedCalls(this);
        _animation->dispose();
        _animation = nullptr;
    }
    Panel::onDispose();
    _texture = nullptr;
    if (_pointer)
        _pointer->dispose();
    _pointer = nullptr;
    _dimmer = nullptr;
    _holder = _host = nullptr;
    _txtBody = _txtClick = nullptr;
    _okButton = nullptr;
}

} // namespace lumbrook
