#pragma once

#include "frw/res/sprite.h"
#include "game/world/detail/Placement.h"

class CollisionBody;

namespace frw {
namespace res {
class manager;
class managerBatch;
}  // namespace res
}  // namespace frw

// An object of the play field that takes part in the physics: an animated
// sprite joined with one collision body. The physics world and the sprite use
// the same logical coordinates, so the body's position is the sprite's.
// Subclasses load their graphics and build their body in onCreate.
class cTumboItem : public frw::res::sprite {
public:
    // What the other object of a contact is.
    enum ItemKind { kItemNone = 0, kItemBall = 1, kItemWall = 4 };

    // A sprite named "cTumboItem" with nothing loaded and no body.
    cTumboItem();
    // Destroys the body, then the sprite.
    ~cTumboItem() override;

    // Whether the item has finished and may go.
    virtual bool isDone() = 0;
    // Moves the body (not the sprite, which follows on the next onUpdate); nothing without a body.
    virtual void setPosition(float x, float y);
    // The sprite's own placement by point stays callable beside the body's.
    using frw::res::sprite::setPosition;
    // Puts the sprite where the body is.
    virtual void onUpdate(float dt);
    // Loads the graphics and builds the body.
    virtual void onCreate(frw::res::manager* resources, frw::res::managerBatch* batch) = 0;
    // The sprite's visibility; a visible item's body is active and awake, a hidden one's neither.
    void setVisible(bool visible) override;

    // The body, or null.
    CollisionBody* getCollisionObject() const { return _body; }
    // One of ItemKind.
    int getItemKind() const { return _itemKind; }

protected:
    // Replaces the body (null allowed), destroying the old one.
    void replaceBody(CollisionBody* body);

    CollisionBody* _body;
    int _itemKind;
    // Where the sprite was last put on the body.
    Placement _onBody;
};
