/*
 * Builds a ball and switches it between the states of its life. onCreate() resets the fields,
 * loads the pictures, makes the body and the attached graphics, and leaves the ball waiting for
 * intro(). The later calls mostly set _state and bring the body, priority and opacity into line
 * with it. The shadow, mouse and cycle colours are separate sprites, so opacity, scale and
 * visibility go through the ball's own methods, which pass them on. Neighbour lists hold plain
 * pointers that link() and unlink() keep in step on the other balls' side.
 */
#include "game/world/cTumboBall.h"

#include "frw/math/random.h"
#include "frw/res/managerBatch.h"
#include "game/world/BallExplosion.h"
#include "game/world/BallTypes.h"
#include "game/world/CollisionBody.h"
#include "game/world/CollisionManager.h"
#include "game/world/Mouse.h"
#include "game/world/NodeBoard.h"
#include "game/world/detail/BallLayout.h"
#include "game/world/detail/Paths.h"

#include <algorithm>
#include <cstdint>
#include <iterator>

namespace {

using namespace balllayout;
using worldpath::toByte;

constexpr float kMouseChance = 0.3f;
constexpr float kSparkScale = 1.2f;

struct BallPicture {
    const char* file;
    const char* character;
};

const BallPicture kTransparent = {"game/items/sfera_trasparente.xml", "sfera_trasparente"};

// The picture of each type 0 to 17; bonus balls (24), and any other type, use the transparent one.
const BallPicture kPictures[] = {
    {"game/items/sfera_nera.xml", "sfera_nera"},     {"game/items/sfera_blue.xml", "sfera_blue"},
    {"game/items/sfera_verde.xml", "sfera_verde"},   {"game/items/sfera_viola.xml", "sfera_viola"},
    {"game/items/sfera_rossa.xml", "sfera_rossa"},   {"game/items/sfera_bianca.xml", "sfera_bianca"},
    {"game/items/sfera_gialla.xml", "sfera_gialla"}, kTransparent,
    {"game/items/sfera_mix.xml", "sfera_mix"},       {"game/items/sfera_special.xml", "sfera_special"},
    {"game/items/sfera_nera.xml", "sfera_nera"},     {"game/items/sfera_blue.xml", "sfera_blue"},
    {"game/items/sfera_verde.xml", "sfera_verde"},   {"game/items/sfera_viola.xml", "sfera_viola"},
    {"game/items/sfera_rossa.xml", "sfera_rossa"},   kTransparent,
    {"game/items/sfera_bianca.xml", "sfera_bianca"}, {"game/items/sfera_gialla.xml", "sfera_gialla"},
};

// The colours a bonus ball cycles through.
const BallPicture kCycleColours[] = {
    {"game/items/sfera_bianca.xml", "sfera_bianca"}, {"game/items/sfera_blue.xml", "sfera_blue"},
    {"game/items/sfera_gialla.xml", "sfera_gialla"}, {"game/items/sfera_rossa.xml", "sfera_rossa"},
    {"game/items/sfera_verde.xml", "sfera_verde"},   {"game/items/sfera_viola.xml", "sfera_viola"},
};

// Takes the pointer by reference and clears it, so a second call on the same sprite does nothing.
void releaseSprite(frw::res::sprite*& s) {
    if (!s) return;
    s->pop();
    s->release();
    s = nullptr;
}

}  // namespace

// The owned pointers start as null and the type as -1, so a ball that never reaches onCreate() can
// still be destroyed.
cTumboBall::cTumboBall()
    : _bonus(false),
      _danger(false),
      _manager(nullptr),
      _resources(nullptr),
      _batch(nullptr),
      _type(-1),
      _node(nullptr),
      _alphaProgress(0.0f),
      _fadeSpeed(kFadeSpeed),
      _introDelay(0.5f),
      _deathDelay(0.0f),
      _mouseWakeDelay(1.0f),
      _vibrationDelay(0.0f),
      _vibrationDuration(0.0f),
      _vibrationState(0),
      _state(kStateGone),
      _removed(false),
      _wall(false),
      _leftCentre(false),
      _multiplier(1.0f),
      _shadow(nullptr),
      _spark(nullptr),
      _sparkAlpha(0.0f),
      _sparkAngle(0.0f),
      _reflex(nullptr),
      _explosion(nullptr),
      _mouse(nullptr),
      _currentColour(-1),
      _nextColour(-1) {}

// The slot is cleared only while it still names this ball; if another ball has taken it, that
// entry must survive.
cTumboBall::~cTumboBall() {
    // Neighbours are left alone: the balls manager releases all its balls together.
    if (_node && _node->_ball == this) _node->_ball = nullptr;
    releaseSprite(_shadow);
    releaseSprite(_spark);
    releaseSprite(_reflex);
    for (frw::res::sprite*& colour : _colours) releaseSprite(colour);
    delete _explosion;
    delete _mouse;
}

int cTumboBall::getBallType() { return kBallBase; }

void cTumboBall::bonus() {}

void cTumboBall::Contact(cTumboBall*) {}

void cTumboBall::onInit() {
    _bonus = false;
    _danger = false;
    // getBallType() is virtual and gives the subclass's type only once construction is over, which
    // is why the type is read here and not in the constructor.
    _type = getBallType();
    _node = nullptr;
    _savedVelocity = engine::Point();
    _itemKind = kItemBall;
    _alphaProgress = 0.0f;
    _fadeSpeed = kFadeSpeed;
    _introDelay = 0.5f;
    _deathDelay = 0.0f;
    _mouseWakeDelay = 1.0f;
    _vibrationDelay = 0.0f;
    _vibrationDuration = 0.0f;
    _vibrationState = 0;
    _vibrationOrigin = position();
    _removed = false;
    _wall = false;
    _leftCentre = false;
    _multiplier = 1.0f;
}

float cTumboBall::halfWidth() { return size().width * 0.5f; }

// Replaces the ball's body with a new one at p. Without a collision world it returns early and the
// old body stays.
void cTumboBall::buildBody(bool dynamic, const engine::Point& p, float density) {
    CollisionManager* world = CollisionManager::getSingleton();
    if (!world) return;
    CollisionBody* body = dynamic ? world->createDynamicBody(p) : world->createStaticBody(p);
    // The circle is 0.6 smaller than half the picture's width: a ball 30 wide gets a radius of
    // 14.4, so two balls whose pictures just touch have bodies 1.2 apart.
    body->setAsCircle(engine::Point(), halfWidth() - 0.6f);
    body->createFixture(density, 1.0f, 0.0f, 0x1, 0x101);
    body->setFixedRotation(true);
    body->setCollisionFilter(0x1, 0x101, 0);
    body->active(true);
    body->awake(true);
    // A void pointer keeps no type and the ball has two base classes, so identity() fixes the
    // cTumboItem address; a reader must cast back to cTumboItem first.
    body->setUserData(identity());
    replaceBody(body);
    // The contacts of the old body went with it.
    _pendingBounces.clear();
}

void cTumboBall::loadGraphics() {
    // The sign is tested before the cast, as a negative type would otherwise turn into a huge
    // index.
    const bool listed = _type >= 0 && static_cast<size_t>(_type) < std::size(kPictures);
    const BallPicture& picture = listed ? kPictures[static_cast<size_t>(_type)] : kTransparent;
    load(picture.file, picture.character);
    if (_type != kBallBonus) return;
    for (const BallPicture& colour : kCycleColours) {
        frw::res::sprite* s = frw::res::sprite::create(colour.file, colour.character);
        // A colour that fails to load is left out, so the code below works with the size of
        // _colours and not with a fixed six.
        if (!s) continue;
        s->setOpacity(0);
        s->priority(kBallPriority + 1);
        s->playAnimation("idle");
        _colours.push_back(s);
    }
    worldpath::start(_colourCycle, 0.0f, 1.0f, kColourCycleDuration);
    if (_colours.empty()) return;
    _currentColour = frw::math::random::Range(0, static_cast<int>(_colours.size()) - 1);
    // Wraps at the end of the list: with six colours, 5 is followed by 0. With a single colour the
    // current and the next are the same.
    _nextColour = (_currentColour + 1) % static_cast<int>(_colours.size());
    // 204 is 80 % of 255; the other colours stay at opacity 0 until the cycle reaches them.
    _colours[static_cast<size_t>(_currentColour)]->setOpacity(204);
}

void cTumboBall::onCreate(frw::res::manager* resources, frw::res::managerBatch* batch) {
    _resources = resources;
    _batch = batch;
    onInit();
    // onInit() has to run first, because it sets the type tested here. On this return the ball has
    // no pictures or body and its state is unchanged.
    if (_type < 0) return;
    loadGraphics();
    playAnimation("idle");
    _shadow = frw::res::sprite::create("game/items/sfera_ombra.xml", "sfera_ombra");
    if (_shadow) _shadow->playAnimation("idle");
    setScale(1.0f);
    // Needs the picture loaded before it, because the radius comes from the sprite's size.
    buildBody(false, kCentre, 0.0001f);
    SetUserData(identity());
    position(kCentre);
    priority(kBallPriority);
    if (_shadow) {
        _shadow->position(kCentre + kShadowOffset);
        _shadow->priority(kShadowPriority);
        if (batch) batch->push(_shadow);
    }
    _spark = frw::res::sprite::create("game/items/collisione.xml", "collisione");
    if (_spark) {
        _spark->priority(kSparkPriority);
        _spark->setVisible(false);
        _spark->setOpacity(0);
        _spark->playAnimation("idle");
        _spark->scale(kSparkScale);
        _spark->push(resources);
    }
    _explosion = new BallExplosion(resources, batch);
    _leftCentre = false;
    _wall = false;
    _deathDelay = 0.0f;
    _manager = nullptr;
    alpha(1.0f);
    // The mouse starts hidden and is revealed by show(), setNext() or setVisible(). The object is
    // kept even when its picture fails to load, which is why hasMouse() also asks isLoaded().
    if (isColourBall(_type) && frw::math::random::Float() < kMouseChance) {
        _mouse = new Mouse(_type, kBallPriority + 1);
        _mouse->push(resources);
    }
    _state = kStateWaitIntro;
    _reflex = frw::res::sprite::create("reflex/ballreflexcollision.xml", "ballreflexcollision");
    if (_reflex) {
        _reflex->setOpacity(0);
        _reflex->priority(kReflexPriority);
        _reflex->setVisible(false);
    }
    if (batch) {
        batch->push(this);
        for (frw::res::sprite* colour : _colours) batch->push(colour);
    }
}

void cTumboBall::show() {
    if (_shadow) _shadow->setVisible(true);
    // Calls the base version on purpose: the ball's own setVisible() would also turn on the hit
    // spark and the reflex.
    cTumboItem::setVisible(true);
    if (_mouse) _mouse->visible(true);
    _state = kStateShow;
    _alphaProgress = 0.0f;
    alpha(0.0f);
}

// Pairs with setExit(), which switches the body on again and gives back the one step of priority
// taken here. Calling one without the other leaves the ball drawn at the wrong depth.
void cTumboBall::setNext() {
    _state = kStatePreviewFade;
    if (_mouse) _mouse->visible(true);
    if (_body) {
        _body->active(false);
        _body->awake(false);
    }
    priority(priority() - 1);
}

void cTumboBall::setExit() {
    _state = kStateComingUp;
    priority(priority() + 1);
    if (_body) {
        _body->active(true);
        _body->awake(true);
    }
}

void cTumboBall::play() { _state = kStatePlay; }

void cTumboBall::stop() { _state = kStateStopped; }

void cTumboBall::gameover() {
    playAnimation("gameover");
    _state = kStateStopped;
}

void cTumboBall::prepareIntro() { _state = kStateWaitIntro; }

void cTumboBall::intro(float delay) {
    _state = kStateIntroDelay;
    _introDelay = delay;
}

// Changes the density of the existing body, whereas place() builds a new static body at the ball's
// current position.
void cTumboBall::setStatic() {
    if (_body) _body->setDensity(10.0f);
    _state = kStatePlaced;
}

void cTumboBall::place() {
    _state = kStatePlaced;
    buildBody(false, position(), 10.0f);
}

void cTumboBall::disable() {
    // Only a resting ball may shrink away; a ball that is dying, fading or in flight keeps its
    // state, and a second call does nothing.
    if (_state != kStatePlaced) return;
    _state = kStateFadingOut;
    _alphaProgress = 0.0f;
    if (_body) {
        _body->awake(false);
        _body->active(false);
    }
    // Removes the ball from its neighbours' lists but leaves _node set, so the slot is not freed
    // here.
    unlink();
}

bool cTumboBall::isPlaced() { return _state == kStatePlaced; }
bool cTumboBall::isDead() { return _state == kStateDead; }
bool cTumboBall::isPlay() { return _state == kStatePlay; }
// This range test and the one in isDeading() depend on the numeric order of State, so a new state
// must be inserted with both in mind.
bool cTumboBall::isIntro() { return _state >= kStateWaitIntro && _state <= kStateIntroFlight; }
bool cTumboBall::isShowing() { return _state == kStatePreview; }
// Every state above 10 counts, including kStateStopped (17), so a ball frozen by stop() or
// gameover() also answers true. The delay covers a ball whose death is set but has not yet begun.
bool cTumboBall::isDeading() { return _state > kStatePlay || _deathDelay > 0.0f; }
bool cTumboBall::isBonus() { return _bonus; }
bool cTumboBall::isDanger() { return _danger; }
NodeBoard* cTumboBall::getNodeBoard() { return _node; }
void cTumboBall::haveWall() { _wall = true; }
bool cTumboBall::hasMouse() const { return _mouse && _mouse->isLoaded(); }

void cTumboBall::danger() { playAnimation("flash", true); }

// Adds to this ball's list only; the other side is the caller's task or that of link(). Null and
// balls already listed are ignored.
void cTumboBall::addNode(cTumboBall* ball) {
    if (ball && std::find(_neighbours.begin(), _neighbours.end(), ball) == _neighbours.end()) {
        _neighbours.push_back(ball);
    }
}

void cTumboBall::removeNode(cTumboBall* ball) {
    auto it = std::find(_neighbours.begin(), _neighbours.end(), ball);
    if (it != _neighbours.end()) _neighbours.erase(it);
}

void cTumboBall::link() {
    for (cTumboBall* n : _neighbours) n->addNode(this);
}

// Walks this ball's own list while changing the others', so the ball must not be its own
// neighbour. Its own list is kept, which lets link() restore the ties later.
void cTumboBall::unlink() {
    for (cTumboBall* n : _neighbours) n->removeNode(this);
}

// Full opacity gives the ball 0.9 x 255 = 229.5 and the shadow 76.5 before toByte(). The cycle
// colours are left out, since their opacity belongs to the colour cycle.
void cTumboBall::alpha(float a) {
    setOpacity(toByte(a * 0.9f * 255.0f));
    if (_shadow) _shadow->setOpacity(toByte(a * 0.3f * 255.0f));
    if (_mouse) _mouse->alpha(a);
}

void cTumboBall::setVisible(bool visible) {
    cTumboItem::setVisible(visible);
    if (_shadow) _shadow->setVisible(visible);
    if (_mouse) _mouse->visible(visible);
    if (_spark) _spark->setVisible(visible);
    if (_reflex) _reflex->setVisible(visible);
    for (frw::res::sprite* colour : _colours) colour->setVisible(visible);
}

void cTumboBall::setScale(float s) {
    frw::res::sprite::scale(s);
    if (_shadow) _shadow->scale(s);
    // 0.8 is the mouse's own starting scale, so s = 1 leaves it at its normal size.
    if (_mouse) _mouse->scale(0.8f * s);
    for (frw::res::sprite* colour : _colours) colour->scale(s);
}

// Stores the present position as the origin of the shaking, so the ball should be at its resting
// place when this is called.
void cTumboBall::startVibration(float delay, float duration) {
    _vibrationState = 1;
    _vibrationDelay = delay;
    _vibrationDuration = duration;
    _vibrationOrigin = position();
}

void cTumboBall::showExplosion() {
    // The position is read at the time of the call, so the burst appears where the ball is now and
    // not where it was created.
    if (_explosion) _explosion->run(position());
}
