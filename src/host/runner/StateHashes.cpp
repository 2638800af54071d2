/*
 * Prints a hash of the board once per second of frame time, counted in frames and not by a real
 * clock, so that runs can be compared line by line.
 */
#include "host/runner/StateHashes.h"

#include "frw/core/director.h"
#include "game/scenes/GameGui.h"
#include "game/scenes/SceneGame.h"
#include "game/world/BoardHash.h"
#include "game/world/cTumboPlayer.h"

#include <cinttypes>
#include <cmath>

namespace host {

StateHashes::StateHashes(float frameTime, std::FILE* out)
    : _framesPerSecond(frameTime > 0.0f ? static_cast<unsigned long>(std::lround(1.0 / frameTime)) : 0), _out(out) {
    // Keeps the modulo in afterFrame from dividing by zero: a frame time of 3 s rounds to 0 frames
    // per second, and then every frame is a candidate.
    if (_framesPerSecond == 0) _framesPerSecond = 1;
}

void StateHashes::afterFrame(unsigned long framesDone) {
    if (framesDone % _framesPerSecond != 0) return;
    frw::core::director* director = frw::core::director::getInstance();
    if (!director || director->_sceneName != "SceneGame") return;
    const SceneGame* scene = dynamic_cast<const SceneGame*>(director->_scene);
    if (!scene || !scene->_balls) return;
    const int points = scene->_player ? scene->_player->getPoints() : 0;
    // A missing player or gui counts as 0.
    const float clock = scene->_gui ? scene->_gui->_time : 0.0f;
    std::fprintf(_out, "state frame=%lu hash=%016" PRIx64 "\n", framesDone,
                 boardStateHash(*scene->_balls, points, clock));
}

}  // namespace host
