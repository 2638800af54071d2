/*
 * Joins a sprite with one physics body that it owns; the body leads and onUpdate carries its
 * position over to the sprite.
 */
#include "game/world/cTumboItem.h"

#include "game/world/CollisionBody.h"
#include "game/world/CollisionManager.h"

cTumboItem::cTumboItem() : frw::res::sprite("cTumboItem"), _body(nullptr), _itemKind(kItemNone) {}

cTumboItem::~cTumboItem() { replaceBody(nullptr); }

// Must not be given the current body, which would be destroyed and then kept.
void cTumboItem::replaceBody(CollisionBody* body) {
    if (_body) {
        // A body leaves through its physics world while that exists; plain delete serves only when
        // the world is gone.
        if (CollisionManager* world = CollisionManager::getSingleton()) {
            world->destroyBody(_body);
        } else {
            delete _body;
        }
    }
    _body = body;
}

void cTumboItem::setPosition(float x, float y) {
    if (_body) _body->setPosition(engine::Point(x, y));
}

void cTumboItem::onUpdate(float) {
    if (!_body) return;
    _onBody.place(this, _body->getPosition());
}

void cTumboItem::setVisible(bool visible) {
    frw::res::sprite::setVisible(visible);
    if (!_body) return;
    _body->active(visible);
    _body->awake(visible);
}
