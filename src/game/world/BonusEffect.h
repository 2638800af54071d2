#pragma once

#include "engine/base/Geometry.h"
#include "frw/callback/listener.h"
#include "game/world/BallTypes.h"

#include <vector>

class BonusEffectLayer;

namespace frw {
namespace res {
class manager;
}  // namespace res
}  // namespace frw

// The animation that plays where a bonus was collected: a few turning,
// growing and fading pictures, chosen by the effect number (the bonus kinds
// 10 to 17 and 20 for the leaf on the player's ball). Driven by the frame
// tick from construction to destruction; a finished effect keeps its
// pictures hidden.
class BonusEffect : public frw::callback::listener {
public:
    // Longest frame step the effect takes, seconds: a slow frame slows it
    // down rather than skipping through it.
    static constexpr float kMaxStep = 1.0f / 30.0f;

    enum State { kCreated = 0, kRunning = 1, kDone = 2 };

    // No layers yet; listens to the frame tick. The layers' sprites go into m.
    explicit BonusEffect(frw::res::manager* m);
    // Deletes the layers and stops listening.
    ~BonusEffect() override;

    BonusEffect(const BonusEffect&) = delete;
    BonusEffect& operator=(const BonusEffect&) = delete;

    // On the frame tick: a running effect advances by the frame time (at most
    // kMaxStep); a finished one resets its layers.
    void onCallback(frw::callback::manager* kind) override;
    // Advances every layer by dt; once all are done the effect is done.
    virtual void update(float dt);
    // True once the layers have finished.
    virtual bool isDone();

    // Builds the layers of an effect number with the timing duration d,
    // seconds, and gives them their priorities; an unknown number builds none.
    void create(BallTypes number, float duration);
    // Starts (or restarts) every layer.
    void run();
    // Moves every layer to a logical position.
    void setPosition(float x, float y);
    void setPosition(const engine::Point& p);
    // Layer i draws at kPriorityNormal + 100 + i (the argument is not used).
    void setPriority(float priority);

    int _state;
    int _number;
    frw::res::manager* _manager;
    // Owned, bottom to top.
    std::vector<BonusEffectLayer*> _layers;
};
