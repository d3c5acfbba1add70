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
#include "single/view/game/launcher/ShotPath.h"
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
constexpr double HOLDER_RIM = 12;  // The holder's wooden edge, in stage units, which no text may cover.
constexpr double TOXIC_SPAN = 3.5; // Slot widths.
constexpr double SWING_MARGIN = 48;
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
constexpr double LAUNCHER_BAND_TOP = 800; // In a level, what lies this low belongs to the launcher's band.
constexpr double SUPPORT_SHADOW = 10;     // The box's picture reaches this far below its wooden frame.
constexpr double SLING_REACH = 10;        // How much higher the slingshot's arms reach when it leans.
// The rounded cut-out's picture: a square of 100 with corners of 25.
constexpr double CUT_ROUND_RADIUS = 25;
constexpr Rectangle CUT_ROUND_GRID{25, 25, 50, 50};

constexpr std::string_view GOAL_TUTORIALS[] = {"level15_1_colorTask", "level2_1_nutTask", "level6_2_task"};

bool isOneOf(std::span<const std::string_view> ids, std::string_view id) {
    return std::ranges::count(ids, id) > 0;
}

/// How long the lit path of a held shot is, drawn from `foot` at `degrees` from straight up. A row gives the length
/// on the usual screen; where the launcher stands `drop` lower and the board does not, the path keeps the launcher's
/// angle and grows to reach as high as before, but stops at the wall that the shot would bounce off.
double beamLength(double length, double degrees, Point foot, double drop) {
    if (drop <= 0)
        return length;
    const double radians = MathUtil::degreesToRadians(degrees);
    const double grown = length + drop / std::cos(radians);
    const BoardUtils* board = BoardUtils::instance();
    if (!board || std::sin(radians) == 0)
        return grown;
    const Rectangle walls = board->board().boardSpace;
    const double reach = Bubble::BUBBLE_WALL_COLLISION_OFFSET;
    const double wall = std::sin(radians) > 0 ? walls.right() - reach : walls.left() + reach;
    return std::clamp((wall - foot.x) / std::sin(radians), length, grown);
}

Ref<DisplayObject> applyRectangle(const Ref<DisplayObject>& part, const Value& change) {
    if (!part || !change.isObject())
        return part;
    for (const auto& [key, set] : std::initializer_list<std::pair<const char*, void (*)(DisplayObject&, double)>>{
             {"x", [](DisplayObject&o, double v) { o.x = v; }},
             {"y", [](DisplayObject&o, double v) { o.y = v; }},
             {"width", [](DisplayObject&o, double v) { o.setWidth(v); }},
             {"height", [](DisplayObject&o, double v) { o.setHeight(v); }},
             {"scaleX", [](DisplayObject&o, double v) { o.scaleX = v; }},
             {"scaleY", [](DisplayObject&o, double v) { o.scaleY = v; }}}) {
        if (const double value = change[key].numberOr(0); value != 0)
            set(*part, value);
    }
    return part;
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
    keepBodyOnParchment();
    keepBoxAboveBar();
    keepBoxOffTheShot();
    announceContentReady();
    moveByOffset();
    if (_tutorial.id == FIRST_TUTORIAL)
        FunnelController::funnel("tutorial11PanelCreated");
}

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
        _launcherDrop = Game::lowering();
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
            if (_tutorial.id == TOXIC_TUTORIAL && board && board->board().lastBubbleRow == TOXIC_TALL_BOARD)
                highlight.y += 1;
            highlight = TutorialsModel::transformBoardBubble(highlight);
        }
        cut(highlight, touchAreas, highlight.boardBubble ? -1 : static_cast<int>(touchAreas.size()) - 1);
    }
    if (_tutorial.type != TutorialsModel::SIMPLE_CLICK_TUTORIAL)
        _dimmer->bubbles = std::move(touchAreas);
}

void TutorialPanel::cutImage(std::string_view textureName, Rectangle area, double angle) {
    const auto image = make<Image>(ViewBuilder::texture(textureName));
    if (!image->texture())
        return;
    image->readjustSize();
    image->blendMode = BlendMode::Erase;
    if (angle != 0) {
        image->setHeight(area.height);
        image->alignPivot(0.5, 1);
        image->rotation = angle * std::numbers::pi / 180;
    } else {
        const double width = image->width();
        image->setWidth(area.width);
        image->setHeight(image->height() * area.width / width);
    }
    image->setPosition(area.position());
    _texture->draw(image);
}

/// `touchIndex` is the highlight's touch area, or -1 for none.
void TutorialPanel::cut(const TutorialHighlight& h, std::vector<TutorialHighlight>& touchAreas, int touchIndex) {
    const double slot = Bubble::BUBBLE_SLOT_SIZE.x;
    const double drop = h.y >= LAUNCHER_BAND_TOP ? _launcherDrop : 0;
    if (h.angle != 0) {
        const Point given{h.x + _offset.x, h.y + _offset.y};
        const Point foot = heldLauncher().value_or(given + Point{0, drop});
        return cutImage("bubblePath", {foot.x, foot.y, 0, beamLength(h.height, h.angle, foot, foot.y - given.y)},
                        h.angle);
    }
    if (h.boardBubble)
        return cutBoardCells(h);
    if (h.type == TutorialsModel::TUTORIAL_BUBBLE_ELLIPSE && h.width == slot && h.height == slot)
        return cutImage("bubble/bubble2", {h.x, h.y, slot - 1, slot});
    if (h.type == TutorialsModel::TUTORIAL_BUBBLE_ELLIPSE_2)
        return cutImage("roundCutout", h.rectangle());

    // The shape's position starts at the origin, or at its bottom centre for a rounded rectangle, and moves; the
    // shape keeps its size.
    const bool isRound = h.type == TutorialsModel::TUTORIAL_BUBBLE_ROUND_RECT;
    const Point pivot = isRound ? Point{std::round(h.x + h.width / 2), std::round(h.y + h.height)} : Point();
    Point position = pivot + _offset;
    const Value& data = _tutorial.data;
    if (isOneOf(TutorialsModel::BOOSTER_BAR_TUTORIALS, _tutorial.id)) {
        if (const GameScreen* screen = GameEffects::gameScreen(); screen && screen->helpersBar())
            position = position + screen->helpersBar()->position() - _offset;
    }
    if (isOneOf(GOAL_TUTORIALS, _tutorial.id))
        position.x -= _offset.x;
    const bool overLevelStart =
        _tutorial.trigger == TutorialsModel::TUTORIAL_TRIGGER_LEVEL_START_PANEL || data["preLevel"].boolOr(false);
    const PopUpManager& popUps = Context::popUpManager();
    const Ref<DisplayObject> scaledBy = overLevelStart ? Ref<DisplayObject>(popUps.getPanel<LevelStartPanel>())
                                        : data["outOfMoves"].boolOr(false)
                                            ? Ref<DisplayObject>(popUps.getPanel<OutOfMovesAlert>())
                                            : nullptr;
    if (scaledBy) {
        position.x *= scaledBy->scaleX;
        position.y *= scaledBy->scaleY;
    }
    position.y += drop;
    const Rectangle area = h.rectangle().translated(position - pivot);
    cutShape(h.type, area, h.rectRadius);
    // What a finger may press through is what the player sees cut open, whatever the screen's shape.
    if (touchIndex >= 0) {
        touchAreas[touchIndex].x = area.x;
        touchAreas[touchIndex].y = area.y;
    }
}

/// What a shot at the launcher's aim meets first: a bubble, or else the wall it turns at.
Rectangle TutorialPanel::firstMet(const Board& board) const {
    const double slot = Bubble::BUBBLE_SLOT_SIZE.x;
    ShotPath path(board.cannon().origin(), board.cannon().angle());
    for (path.advance(); board.globalToLocal(path.position()).y >= 0; path.advance()) {
        if (const Ref<Bubble> hit = board.utils().checkBubbleCollision(path.position()))
            return hit->boundsIn(this);
        if (path.bounceOffWall(board.boardSpace))
            break;
    }
    const Point turn = globalToLocal(path.position());
    return {turn.x - slot / 2, turn.y - slot / 2, slot, slot};
}

/// Where the launcher of a held shot stands on the dimmer, which its lit path starts from whatever the row says.
std::optional<Point> TutorialPanel::heldLauncher() const {
    const BoardUtils* board = BoardUtils::instance();
    if (!board || !_tutorial.data["showSlingshot"].boolOr(false))
        return std::nullopt;
    return _dimmer->globalToLocal(board->board().cannon().origin());
}

/// A highlight of board cells, already mapped onto the stage: a row of them, or the toxic tutorial's wider square.
void TutorialPanel::cutBoardCells(const TutorialHighlight& h) {
    const double slot = Bubble::BUBBLE_SLOT_SIZE.x;
    if (_tutorial.id == TOXIC_TUTORIAL) {
        // The wide square is centred where the shape stands: a rounded one stands on its bottom centre.
        const Point standsAt = h.type == TutorialsModel::TUTORIAL_BUBBLE_ROUND_RECT
                                   ? Point{std::round(h.x + h.width / 2), std::round(h.y + h.height)}
                                   : h.rectangle().center();
        const Point centre = standsAt - Point{0, TOXIC_LIFT};
        const double span = TOXIC_SPAN * slot;
        return cutShape(h.type, {centre.x - span / 2, centre.y - span / 2, span, span}, h.rectRadius);
    }
    const BoardUtils* board = BoardUtils::instance();
    const bool swings = board && board->board().isCageLevel();
    for (int k = 0; k < std::max(1, h.columns); ++k) {
        const Rectangle cell{h.x + k * slot, h.y, slot - 1, slot};
        _litCells.push_back(cell);
        // A swinging board moves on under the dimmer: a wider, softer light keeps the cell in it.
        swings ? cutImage("roundCutout", cell.inflated(SWING_MARGIN, SWING_MARGIN)) : cutImage("bubble/bubble2", cell);
    }
}

void TutorialPanel::cutShape(std::string_view type, Rectangle area, double radius) {
    Ref<DisplayObject> shape;
    if (type == TutorialsModel::TUTORIAL_BUBBLE_ELLIPSE) {
        shape = make<Image>(ViewBuilder::texture("tutorial/cutCircle"));
    } else if (type == TutorialsModel::TUTORIAL_BUBBLE_ROUND_RECT && radius > 0) {
        const Ref<Texture> texture = ViewBuilder::texture("tutorial/cutRound");
        if (texture)
            shape = make<Scale9Image>(texture, CUT_ROUND_GRID, radius / CUT_ROUND_RADIUS);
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
    _animation->touchable = false;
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
        applyRectangle(_animation, changes["animation"]);
        _animation->x += _tutorial.data["animOffsetX"].numberOr(0);
    }
    applyRectangle(support, changes["support"]);
    applyRectangle(_txtBody, changes["txtBody"]);
    applyRectangle(txtTitle, changes["txtTitle"]);
    if (changes.has("host")) {
        applyRectangle(_host, changes["host"]);
    } else if (_host) {
        _host->dispose();
        _host = nullptr;
    }
    // A box beside the launcher goes down with it.
    for (const auto& [part, object] : {std::pair{"support", Ptr<DisplayObject>(support)},
                                       {"txtBody", _txtBody},
                                       {"txtTitle", txtTitle},
                                       {"host", _host},
                                       {"animation", _animation}})
        if (object && changes[part]["y"].numberOr(0) >= LAUNCHER_BAND_TOP)
            object->y += _launcherDrop;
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

/// A text longer than the parchment or its holder has room for then shrinks, and one that cannot shrink enough is
/// reported as overflowing, instead of running over the frame or under the OK button.
void TutorialPanel::keepBodyOnParchment() {
    if (!_txtBody || !support || !support->visible)
        return;
    const Rectangle frame = support->boundsIn(this);
    double bottom = frame.bottom() - LayoutManager::ask("TutorialPanel.support.foot").numberOr(0);
    if (_okButton && _okButton->visible)
        bottom = std::min(bottom, _okButton->boundsIn(this).y);
    // Inside the holder, the text keeps clear of its rim as well.
    if (_holder && _holder->visible)
        bottom = std::min(bottom, _holder->boundsIn(this).bottom() - HOLDER_RIM);
    if (const double room = bottom - _txtBody->y; room < _txtBody->height())
        _txtBody->setHeight(std::max(0.0, room));
}

/// A box beside the launcher stays above the booster bar, which stands higher on a short screen than on a phone's.
/// Lifted, it comes before the launcher, so that the words are read whole.
void TutorialPanel::keepBoxAboveBar() {
    const GameScreen* screen = GameEffects::gameScreen();
    if (!support || !support->visible || !screen || !BoardUtils::instance() || support->y < LAUNCHER_BAND_TOP)
        return;
    const double overlap = support->y + support->height() - SUPPORT_SHADOW + _offset.y - screen->getBoardBottom();
    if (overlap <= 0)
        return;
    for (const Ref<DisplayObject>& part :
         {support, Ref<DisplayObject>(txtTitle), Ref<DisplayObject>(_txtBody), _host}) {
        if (part) {
            part->y -= overlap;
            setChildIndex(part, numChildren() - 1);
        }
    }
}

/// The box of a held shot goes up from where it stands to the first place where its words lie over none of the
/// launcher, the next bubble, the count of shots, what the shot meets and the lit cells (its wooden rim may run along
/// them): on a short screen there is no room for it between the launcher and the booster bar.
void TutorialPanel::keepBoxOffTheShot() {
    const std::optional<Point> launcher = heldLauncher();
    if (!launcher || !support || !support->visible)
        return;
    const Board& board = BoardUtils::instance()->board();
    const Cannon& cannon = board.cannon();
    const Point sling = LayoutManager::askPoint("Cannon.slingshot_1");
    std::vector<Rectangle> underWords = _litCells;
    underWords.push_back(firstMet(board));
    underWords.push_back(
        {launcher->x + sling.x, launcher->y + sling.y - SLING_REACH, -2 * sling.x, -sling.y + SLING_REACH});
    for (const Ref<DisplayObject>& part :
         {Ref<DisplayObject>(cannon.firstBubble()), Ref<DisplayObject>(cannon.secondBubble()),
          Ref<DisplayObject>(cannon.movesLeftBar())})
        if (part)
            underWords.push_back(part->boundsIn(this));
    const auto edge = [](const char* side) {
        return LayoutManager::ask(std::string("TutorialPanel.support.") + side).numberOr(0);
    };
    const Rectangle box = support->boundsIn(this).translated(_offset);
    const Rectangle words{box.x + edge("side"), box.y + edge("head"), box.width - 2 * edge("side"),
                          box.height - edge("head") - edge("foot")};
    const auto overlaps = [](const Rectangle& area, const std::vector<Rectangle>& others) {
        return std::ranges::any_of(others, [&](const Rectangle& other) { return !area.intersection(other).isEmpty(); });
    };
    const double top = board.boardSpace.y;
    for (double lift = 0; box.y - lift >= top; ++lift) {
        if (overlaps(words.translated({0, -lift}), underWords))
            continue;
        if (lift == 0)
            return;
        for (const Ref<DisplayObject>& part :
             {support, Ref<DisplayObject>(txtTitle), Ref<DisplayObject>(_txtBody), _host})
            if (part)
                part->y -= lift;
        // Its rim may lie along the launcher, which stays in front of it.
        if (_launcherParts && _launcherParts->parent() == this)
            setChildIndex(_launcherParts, numChildren() - 1);
        return;
    }
}

void TutorialPanel::moveByOffset() {
    for (const Ref<DisplayObject>& part :
         {_host, Ref<DisplayObject>(_txtBody), Ref<DisplayObject>(txtTitle), support, _holder,
          Ref<DisplayObject>(_okButton), Ref<DisplayObject>(_animation), Ref<DisplayObject>(_pointer)}) {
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
