#pragma once

#include "frw/math/path.h"
#include "game/world/BallTypes.h"
#include "game/world/CollisionListener.h"
#include "game/world/cTumboItem.h"

#include <vector>

class BallExplosion;
class cTumboBallsManager;
class Mouse;
struct NodeBoard;

// The piece of play. A board ball flies in from the centre to its slot and
// rests there; a player ball fades in at the centre, is flicked, flies
// straight, bounces off the walls as a mirror at its speed before the contact,
// and snaps to the nearest free slot beside the first ball it touches, where
// it starts the match check. A ball reports its points on "PLAYER" 0 and
// "GAMESCENE" 5 when it dies. Balls are made only by the balls manager, which
// owns them; subclasses name the type and add the kinds' behaviour.
class cTumboBall : public cTumboItem, public CollisionListener {
public:
    // The life of a ball; the state number drives the per-frame step.
    enum State {
        kStateGone = 0,
        kStateWaitIntro = 1,
        kStateIntroDelay = 2,
        kStateIntroFlight = 3,
        kStateShow = 4,
        kStatePreviewFade = 5,
        kStatePreview = 6,
        kStateComingUp = 7,
        kStatePlaced = 8,
        kStateAligning = 9,
        kStatePlay = 10,
        kStateDying = 11,
        kStateExploding = 12,
        kStateRemoving = 13,
        kStateRemoved = 14,
        kStateFadingOut = 15,
        kStateDead = 16,
        kStateStopped = 17,
    };

    // Not yet created: no graphics, no body, type -1 until onCreate.
    cTumboBall();
    // Takes every sprite of the ball out of its manager and releases it; frees
    // its slot. Neighbour lists are not touched: the balls manager releases
    // all its balls together.
    ~cTumboBall() override;

    // The kind hooks: the type (19 here), what a burst bonus does (nothing),
    // what touching a wall (null) or a ball does to the kind (nothing).
    virtual int getBallType();
    virtual void bonus();
    virtual void Contact(cTumboBall* other);

    // A new player ball starts fading in at the centre.
    virtual void show();
    // Dies: reports the points (200 with a mouse, 100 without, times the
    // multiplier) and bursts now (delay 0) or after the delay. A ball already
    // dead or dying keeps its first death.
    virtual void dead(float delay);
    // The next ball fades in to 80 % as a preview, body off, drawn below.
    virtual void setNext();
    // The previewed ball comes up to full and into play.
    virtual void setExit();
    // In play (state 10) without further ado.
    virtual void play();
    // Rests on its slot with a static body.
    virtual void place();
    // The state queries: resting on a slot, dead (state 16), in play, on its
    // way in (states 1 to 3), waiting as the next ball.
    virtual bool isPlaced();
    virtual bool isDead();
    virtual bool isPlay();
    virtual bool isIntro();
    virtual bool isShowing();
    // Leaves the board: body asleep, dies, unlinks from its neighbours and frees its slot.
    virtual void setToDead(float delay);
    // Dying or gone (any state past play, or a death delay running).
    virtual bool isDeading();
    // A placed ball shrinks away (the end of a level).
    virtual void disable();
    // Density 10 and placed.
    virtual void setStatic();
    // Freezes with the "gameover" animation.
    virtual void gameover();
    // Resets the fields (type from getBallType()).
    virtual void onInit();
    // Takes this ball out of, or puts it back into, its neighbours' lists.
    virtual void unlink();
    virtual void link();
    // Starts the flight from the centre after delay seconds.
    virtual void intro(float delay);
    // Waits hidden at the centre for intro().
    virtual void prepareIntro();
    // A bonus ball (set by the bonus kinds).
    virtual bool isBonus();
    // Flashes: the ball rests too near the centre.
    virtual void danger();
    virtual bool isDanger();
    // Frozen in place, shaking (the end of a lost level).
    virtual void stop();
    // The ball hangs on a wall.
    virtual void haveWall();
    // The slot the ball occupies, or null.
    virtual NodeBoard* getNodeBoard();
    // The match check after snapping: bursts a group of three or more.
    virtual void checkDestory();
    // Opacity a (0..1) of the ball (x 0.9), its shadow (x 0.3) and mouse.
    virtual void alpha(float a);
    // Contacts: the velocity is saved at the start, the bounce, the snap and
    // the neighbours are worked out after each solve; a burst ball ignores them.
    void BeginContact(b2Contact* contact, void* mine, void* other) override;
    void EndContact(b2Contact* contact, void* mine, void* other) override;
    void PostSolve(b2Contact* contact, const b2ContactImpulse* impulse, void* mine, void* other) override;
    // Runs the burst at the ball's place.
    virtual void showExplosion();

    // A ball is never done: the balls manager keeps it until the level ends.
    bool isDone() override { return false; }
    // Per frame unless the game is paused: sprite to body, the state step,
    // followers, mouse, hit spark, explosion and shaking.
    void onUpdate(float dt) override;
    // Loads the graphics of the type into batch (ball, shadow, explosion)
    // and resources (hit spark, mouse), builds the static body at the centre
    // and waits for the intro. Nothing for a negative type.
    void onCreate(frw::res::manager* resources, frw::res::managerBatch* batch) override;
    // The ball with its shadow, mouse, hit spark and reflex.
    void setVisible(bool visible) override;
    // Ball and shadow s, mouse 0.8 s.
    void setScale(float s) override;

    // Shakes for duration seconds after delay seconds.
    void startVibration(float delay, float duration);
    // The neighbour list (no duplicates).
    void addNode(cTumboBall* ball);
    void removeNode(cTumboBall* ball);
    // The balls manager the ball asks for slots and reports to.
    void attachToManager(cTumboBallsManager* manager) { _manager = manager; }
    // Occupies a slot (null: none); the slot is not told.
    void setNodeBoard(NodeBoard* node) { _node = node; }

    // One of State.
    int getState() const { return _state; }
    // What the ball's points are multiplied by (the size of its group less 2 past three).
    float getMultiplier() const { return _multiplier; }
    // Hangs on a wall: on a rim slot, or touched a wall while not in play.
    bool hasWall() const { return _wall; }
    // Carries a mouse with a picture (worth double); the mouse itself or null.
    bool hasMouse() const;
    Mouse* getMouse() const { return _mouse; }
    // The balls this one touches or was attached to.
    const std::vector<cTumboBall*>& getNeighbours() const { return _neighbours; }
    // Half the ball's width in logical units: the same on every screen.
    float halfWidth();
    // Points the ball is worth now.
    int points() const;

protected:
    // The body of the ball: a circle at p, fixed rotation, ball filter, the ball as identity.
    void buildBody(bool dynamic, const engine::Point& p, float density);
    void step(float dt);
    void stepAlign(float dt);
    void zoneChecks();
    void bounceOffWall(b2Contact* contact);
    void snapTo(cTumboBall* other);
    void showSpark(const engine::Point& p);
    void updateFollowers();
    void updateMouse(float dt);
    void updateSpark(float dt);
    void updateVibration(float dt);
    void updateColourCycle(float dt);
    void loadGraphics();
    void* identity() { return static_cast<cTumboItem*>(this); }

    // Identity
    bool _bonus;
    bool _danger;
    cTumboBallsManager* _manager;
    frw::res::manager* _resources;
    frw::res::managerBatch* _batch;
    int _type;
    NodeBoard* _node;
    // Motion: the velocity at the start of the last contact.
    engine::Point _savedVelocity;
    // Fading of the show and preview.
    float _alphaProgress;
    float _fadeSpeed;
    // Paths of the intro flight, the slide to the slot and the colour cycle of bonus balls.
    frw::math::path<engine::Point> _introPosition;
    frw::math::path<float> _introAlpha;
    frw::math::path<engine::Point> _align;
    frw::math::path<float> _colourCycle;
    // Timers, seconds.
    float _introDelay;
    float _deathDelay;
    float _mouseWakeDelay;
    float _vibrationDelay;
    float _vibrationDuration;
    int _vibrationState;
    engine::Point _vibrationOrigin;
    // State
    int _state;
    // Burst already: contacts are ignored.
    bool _removed;
    bool _wall;
    bool _leftCentre;
    float _multiplier;
    // Attached graphics, owned.
    frw::res::sprite* _shadow;
    Placement _shadowPlacement;
    frw::res::sprite* _spark;
    float _sparkAlpha;
    float _sparkAngle;
    frw::res::sprite* _reflex;
    BallExplosion* _explosion;
    Mouse* _mouse;
    std::vector<frw::res::sprite*> _colours;
    int _currentColour;
    int _nextColour;
    std::vector<cTumboBall*> _neighbours;
    // Wall contacts begun and not yet bounced: a bounce counts once however
    // many steps the ball stays touching.
    std::vector<b2Contact*> _pendingBounces;
};
