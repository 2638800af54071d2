#pragma once

#include "engine/base/Geometry.h"
#include "game/autoplay/AutoPlayer.h"
#include "game/autoplay/BoardView.h"
#include "game/scenes/SceneGame.h"

#include <optional>
#include <vector>

namespace scenetest {

// The game's automatic player with a perfect hand that never pauses to aim:
// it reads the board as a player reads the screen and plays through touches
// only, so that scene tests reach a level's end quickly by the same rules the
// levels report plays by.
class AimingPlayer {
public:
    // The layout points of one flick: where the finger lands and where it lets go.
    struct Flick {
        engine::Point down;
        engine::Point up;
    };

    AimingPlayer() : _player(perfect()) {}

    // The flick to make before the next frame, or none while no ball can be thrown.
    // The player presses, drags and lets go over three frames; a test's flick
    // makes them within one frame gap, so the drag and release are taken at once.
    std::optional<Flick> nextFlick(SceneGame* scene) {
        if (!scene) return std::nullopt;
        const autoplay::BoardView board = autoplay::readBoard(*scene);
        const std::vector<autoplay::Touch> press = _player.frame(board, kFrame);
        if (press.empty()) return std::nullopt;
        Flick flick{press.front().at, press.front().at};
        for (int step = 0; step < 2; ++step) {
            for (const autoplay::Touch& touch : _player.frame(board, kFrame)) flick.up = touch.at;
        }
        return flick;
    }

private:
    static constexpr float kFrame = 1.0f / 60.0f;

    static autoplay::Skill perfect() {
        autoplay::Skill skill;
        skill.noiseDegrees = 0.0f;
        skill.thinkSeconds = 0.0f;
        return skill;
    }

    autoplay::AutoPlayer _player;
};

}  // namespace scenetest
