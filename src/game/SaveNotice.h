#pragma once

#include "frw/res/manager.h"

namespace engine {
class Scene;
}  // namespace engine

namespace frw {
namespace res {
class font;
}  // namespace res
}  // namespace frw

// Tells the player that their progress could not be saved: a line of the
// text table over whatever scene runs, for a few seconds after each failed
// save of the progress record, and again when the scene changes meanwhile.
// The director drives it once a frame; nothing else needs to know of it.
class SaveNotice : public frw::res::manager {
public:
    // The text shown, from the text table.
    static constexpr unsigned kText = 10010;
    // Seconds the notice stays after the last failure.
    static constexpr float kSeconds = 4.0f;

    // Once a frame: shows the notice when a save has failed since the last
    // frame, keeps it in the running scene, counts its time down.
    static void tick(float dt);
    // Takes the notice away for good (the director's end).
    static void destroy();
    // Whether the notice is on the screen now (tests).
    static bool shown();

private:
    SaveNotice();
    ~SaveNotice() override;
    void follow(engine::Scene* running);
    void leave();

    static SaveNotice* _instance;
    frw::res::font* _label;
    // The scene the notice is in, retained so that it outlives the notice's stay.
    frw::core::scene* _host = nullptr;
    unsigned long _failuresSeen = 0;
    float _left = 0.0f;
};
