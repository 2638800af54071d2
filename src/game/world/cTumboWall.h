#pragma once

#include "game/world/CollisionListener.h"
#include "game/world/cTumboItem.h"

// Which side of the play field a wall closes.
enum WallType { kWallRight = 0, kWallLeft = 1, kWallTop = 2, kWallBottom = 3 };

// One of the four invisible walls that close the play field: a static box
// whose inner face lies at x = 18 (left), x = 302 (right), y = 50 (top) or
// y = 430 (bottom). Balls tell a wall by its item kind (kItemWall). Walls
// never move; the scene enables them while a level is played.
class cTumboWall : public cTumboItem, public CollisionListener {
public:
    // The item, registered with the physics world; no body until create.
    cTumboWall();

    // Builds the static box of the type at its start position (density 20,
    // friction 1, restitution 1, category 0x100, mask 0xF000F) with the wall
    // as its identity, and places the sprite on it. The neighbouring walls
    // are accepted for a sliding wall; these walls never move.
    void create(WallType type, cTumboWall* first, cTumboWall* second);
    // The wall has no graphics.
    void onCreate(frw::res::manager* resources, frw::res::managerBatch* batch) override;
    // The scene enables the walls while a level is played.
    void enable() { _enabled = true; }
    void disable() { _enabled = false; }
    bool isEnabled() const { return _enabled; }
    // While created and enabled: keeps the sprite on the body.
    void onUpdate(float dt) override;
    // A wall is never done.
    bool isDone() override { return false; }
    // Back to the start position.
    void reset();

    // The side the wall closes.
    WallType getType() const { return _type; }
    // The centre of the wall's box for a type.
    static engine::Point startPosition(WallType type);

private:
    WallType _type;
    bool _created;
    bool _enabled;
    engine::Point _start;
};
