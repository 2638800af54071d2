/*
 * Builds a static box at the start point of its side and hands it to the base item, which owns and
 * destroys it. create must run first: until it succeeds _created stays false, and the update and
 * reset leave the missing body alone.
 */
#include "game/world/cTumboWall.h"

#include "frw/dsp/screen.h"
#include "game/world/CollisionBody.h"
#include "game/world/CollisionManager.h"

namespace {

// Together with the start positions this gives the inner faces: 8 + 10 = 18 on the left, 312 - 10
// = 302 on the right.
constexpr float kHalfThickness = 10.0f;
constexpr unsigned kWallCategory = 0x100;
// Bit 0x100 is not set here, so the mask does not select other walls.
constexpr unsigned kWallMask = 0xF000F;

// The screen in pixels: the boxes reach well past the design screen on every device.
engine::Size screenSize() {
    frw::dsp::screen* screen = frw::dsp::screen::getInstance();
    if (!screen) return engine::Size(320.0f, 480.0f);
    return engine::Size(static_cast<float>(screen->width()), static_cast<float>(screen->height()));
}

}  // namespace

cTumboWall::cTumboWall() : _type(kWallRight), _created(false), _enabled(false) {}

engine::Point cTumboWall::startPosition(WallType type) {
    switch (type) {
        case kWallRight:
            return engine::Point(312.0f, 240.0f);
        case kWallLeft:
            return engine::Point(8.0f, 240.0f);
        case kWallTop:
            return engine::Point(160.0f, 40.0f);
        case kWallBottom:
            return engine::Point(160.0f, 440.0f);
    }
    return engine::Point();
}

void cTumboWall::create(WallType type, cTumboWall*, cTumboWall*) {
    CollisionManager* world = CollisionManager::getSingleton();
    // Without a physics world the wall stays uncreated.
    if (!world) return;
    _type = type;
    _itemKind = kItemWall;
    _start = startPosition(type);
    const engine::Size screen = screenSize();
    CollisionBody* body = world->createStaticBody(_start);
    if (type == kWallRight || type == kWallLeft) {
        // The full screen height serves as a half extent, so the box is twice as long as the
        // screen and leaves no gap at the corners.
        body->setAsBox(kHalfThickness, screen.height);
    } else {
        body->setAsBox(screen.width, kHalfThickness);
    }
    body->createFixture(20.0f, 1.0f, 1.0f, kWallCategory, kWallMask);
    body->setFixedRotation(true);
    body->setCollisionFilter(kWallCategory, kWallMask, 0);
    body->active(true);
    body->awake(true);
    // The wall has two bases; the cast fixes whose address is stored, so it must be read back as a
    // cTumboItem.
    body->setUserData(static_cast<cTumboItem*>(this));
    SetUserData(static_cast<cTumboItem*>(this));
    // Destroys the body of an earlier create, and sets _body for the lines below.
    replaceBody(body);
    _body->setPosition(_start);
    _created = true;
    position(_body->getPosition());
}

void cTumboWall::onCreate(frw::res::manager*, frw::res::managerBatch*) {}

void cTumboWall::onUpdate(float) {
    if (!_created || !_enabled) return;
    position(_body->getPosition());
    _body->setLinearVelocity(engine::Point());
}

void cTumboWall::reset() {
    if (!_created) return;
    // Works on a disabled wall too, and moves the sprite at once because onUpdate would not.
    _body->setPosition(_start);
    position(_body->getPosition());
}
