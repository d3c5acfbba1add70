#include "single/view/game/Pot.h"

#include "core/managers/AssetsManager.h"
#include "core/managers/LayoutManager.h"
#include "core/managers/ScreensManager.h"
#include "core/ui/Screen.h"
#include "core/ui/ViewBuilder.h"
#include "core/utils/AlignUtil.h"
#include "core/utils/DisplayUtil.h"
#include "core/utils/MathUtil.h"
#include "platform/clips/AnimationClip.h"
#include "platform/display/Image.h"
#include "platform/display/TextField.h"
#include "platform/physics/PhysicsBody.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/tween/Tween.h"
#include "single/controller/Context.h"
#include "single/controller/SetupMap.h"
#include "single/model/GameModel.h"
#include "single/view/components/Background.h"
#include "single/view/game/Game.h"
#include "single/view/game/GameEffects.h"
#include "single/view/screens/GameScreen.h"

namespace lumbrook {

namespace {

constexpr double R = SetupMap::RATIO;

/// The lids slope towards the middle pot. Lengths are to be multiplied by R.
struct PotShape {
    double entryTop; // Above the floor.
    const char* lidPicture = nullptr;
    double lidLength = 0;
    Point lidCorner; // From the pot's right post.
    double lidDegrees = 0;
    double lidElasticity = 0;
};
constexpr PotShape SHAPES[Pot::COUNT] = {
    {60, "potCoverBig", 100, {-98, -22}, 6, 0.5},   {50, "potCoverSmall", 90, {-85, -18}, 4, 0.1}, {40},
    {50, "potCoverSmall", 100, {-84, -2}, -8, 0.1}, {60, "potCoverBig", 100, {-95, -10}, -7, 0.5},
};
constexpr double ENTRY_HEIGHT = 10;
// A bubble has gone in once its centre is this far above the bottom of the entry zone.
constexpr double ENTRY_DEPTH = 5;
constexpr double LID_THICKNESS = 10;
constexpr double FRICTION = 0.1;
constexpr PhysicsMaterial POST_MATERIAL{.elasticity = 0.4, .friction = FRICTION, .density = R};
constexpr int POST_SIDES = 40;

/// How much narrower and shorter than the outer pots' each pot's catch clip is, to be multiplied by R.
struct CatchClipShrink {
    double width = 0;
    double height = 0;
};
constexpr CatchClipShrink CATCH_CLIP_SHRINKS[Pot::COUNT] = {{}, {10}, {20, 5}, {10}, {}};

constexpr double CATCH_FPS = 15;
constexpr double IDLE_FPS = 20;
constexpr double LID_FADE_FRAMES = 10;
constexpr Duration LID_WOBBLE = frames(5);
constexpr double LIGHT_FADE_FRAMES = 15;

Rectangle placeOf(std::string_view entry, int number) {
    return LayoutManager::askRectangle(fmt::format("GameScreen.{}{}", entry, number))
        .translated(SetupMap::BOARD_OFFSET + Point{0, Game::lowering()});
}

template <class T>
Ref<T> addToBackdrop(Ref<T> object, Point position) {
    if (!object)
        return nullptr;
    object->setPosition(position);
    object->touchable = false;
    if (const GameScreen* screen = GameEffects::gameScreen())
        screen->background()->addChild(object);
    return object;
}

} // namespace

Pot::Pot(int id, Ref<PhysicsWorld> world, double floor) : _id(id), _world(std::move(world)), _floor(floor) {}

void Pot::setUp() {
    Object::setUp();
    const double left = placeOf("pot", _id).x;
    _bounds = {left, _floor - SHAPES[_id - 1].entryTop * R, placeOf("pot", _id + 1).x - left, ENTRY_HEIGHT * R};
    if (_id == 1)
        addPost(1);
    addPost(_id + 1);
    createCover();
    addPictures();
    setScore(GameModel::SCORING[fmt::format("pot{}", _id)].toInt());
}

void Pot::onDispose() {
    release(_cover);
    release(_coverImage);
    release(_animation);
    release(_lightAnim);
    for (const Ref<PhysicsBody>& post : std::exchange(physicBodies, {}))
        post->leaveWorld();
    release(_label);
    Object::onDispose();
}

void Pot::addPost(int number) {
    const Rectangle place = placeOf("pot", number);
    const auto post = make<PhysicsBody>(PhysicsBody::Kind::Kinematic, place.position());
    post->addRegularPolygon(place.size() * 0.5, POST_SIDES, POST_MATERIAL);
    post->setCallbackType(CB_TYPE_POT_EDGE);
    post->setUserData(this);
    _world->add(post);
    physicBodies.push_back(post);
}

void Pot::createCover() {
    const PotShape& shape = SHAPES[_id - 1];
    if (!shape.lidPicture)
        return;
    _cover = make<PhysicsBody>(PhysicsBody::Kind::Static, placeOf("pot", _id + 1).position() + shape.lidCorner * R,
                               MathUtil::degreesToRadians(shape.lidDegrees));
    _cover->addRectangle({0, 0, shape.lidLength * R, LID_THICKNESS * R}, {shape.lidElasticity, FRICTION, R});
    _cover->setCallbackType(CB_TYPE_POT_COVER);
    _cover->setUserData(this);
}

/// The layout's "fill" is the pot's belly, from its mouth down.
void Pot::addPictures() {
    const Rectangle belly = placeOf("fill", _id);
    _label = addToBackdrop(DisplayUtil::createTextFieldFromStyle(LayoutManager::askStyle("GameScreen.txtPot")),
                           belly.center());
    _label->alignPivot();
    addAnimation();
}

void Pot::addAnimation() {
    _animation = addToBackdrop(GameEffects::createBasicClip("pot", "Vorividev"), placeOf("fill", _id).position());
    if (!_animation)
        return;
    // Drawn for the outer pots from the corner of their belly; the inner ones are narrower, the middle one also lower.
    _animation->setScale(R);
    const CatchClipShrink& shrink = CATCH_CLIP_SHRINKS[_id - 1];
    if (shrink.width != 0)
        _animation->setWidth(_animation->width() - shrink.width * R);
    if (shrink.height != 0)
        _animation->setHeight(_animation->height() - shrink.height * R);
    _animation->alpha = 0;
    _animation->visible = false;
    _animation->setFps(CATCH_FPS);
    _animation->on(Event::COMPLETE, this, &Pot::onDropAnimComplete);
}

void Pot::onDropAnimComplete() {
    _animation->setFps(IDLE_FPS);
    _animation->loop = true;
    _animation->setSequence("idle", false);
    _animation->alpha = 0;
    _animation->visible = false;
}

void Pot::setScore(int score) {
    _score = score;
    _label->setText(langDigits(score));
}

bool Pot::holds(Point point) const {
    return point.x > _bounds.left() && point.x < _bounds.right() && point.y > _bounds.bottom() - ENTRY_DEPTH * R;
}

bool Pot::isUnderCover(Point point) const {
    if (!_coverImage)
        return false;
    const Rectangle lid = _coverImage->boundsIn(nullptr);
    return point.x > lid.left() && point.x < lid.right() && point.y > lid.bottom();
}

void Pot::dropToPot() {
    GameEffects::playSound("potCollect");
    if (!_animation)
        return;
    killTweensOf(_animation);
    _animation->alpha = 1;
    _animation->visible = true;
    _animation->setFps(CATCH_FPS);
    _animation->loop = false;
    _animation->setSequence("drop");
}

void Pot::addCover() {
    if (!_cover || isCovered())
        return;
    _world->add(_cover);
    _isCovered = true;
    _coverImage = addToBackdrop(make<Image>(Context::assetsManager().getTexture(SHAPES[_id - 1].lidPicture)),
                                placeOf("potCover", _id).position());
    if (!_coverImage)
        return;
    // The layout gives its corner; the wobble turns it about its middle.
    AlignUtil::pivotCenter(_coverImage);
    _coverOrigin = _coverImage->position();
    tweenFrom(_coverImage, frames(LID_FADE_FRAMES)).alpha(0);
}

void Pot::removeCover() {
    if (!isCovered())
        return;
    _cover->leaveWorld();
    _isCovered = false;
    GameEffects::fadeAway(std::exchange(_coverImage, nullptr), LID_FADE_FRAMES);
}

void Pot::potBonuce() {
    GameEffects::playSound("pot");
}

void Pot::coverBonuce() {
    GameEffects::playSound("potCover");
    if (!_coverImage)
        return;
    killTweensOf(_coverImage);
    _coverImage->y = _coverOrigin.y;
    _coverImage->rotation = 0;
    _coverImage->alpha = 1;
    tween(_coverImage, LID_WOBBLE)
        .y(_coverOrigin.y + MathUtil::randomInt(8, 15))
        .rotation(MathUtil::degreesToRadians(MathUtil::randomInt(-15, 15)))
        .repeat(1)
        .yoyo();
}

void Pot::addLight() {
    if (isCovered())
        return removeLight();
    if (_lightAnim)
        return;
    _lightAnim = GameEffects::createBasicClip("lightPot", "Vorividev");
    if (!_lightAnim)
        return;
    // Over everything on the screen. Across it follows the board; down, it stands one clip's height below the top of
    // the belly as the layout gives it, whatever the board's offset, and goes with the pots where a tall or short
    // screen stands them lower or higher (it would light the grass above them otherwise).
    const Rectangle belly = LayoutManager::askRectangle(fmt::format("GameScreen.fill{}", _id));
    _lightAnim->setPosition(
        {belly.center().x + SetupMap::BOARD_OFFSET.x, belly.top() + _lightAnim->height() + Game::lowering()});
    _lightAnim->touchable = false;
    if (const Ref<Screen> screen = Context::screensManager().currentScreen())
        screen->addChild(_lightAnim);
    _lightAnim->loop = true;
    _lightAnim->play();
    tweenFrom(_lightAnim, frames(LIGHT_FADE_FRAMES)).alpha(0);
}

void Pot::removeLight() {
    GameEffects::fadeAway(std::exchange(_lightAnim, nullptr), LIGHT_FADE_FRAMES);
}

} // namespace lumbrook
