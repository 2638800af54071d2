#include "game/autoplay/AutoPlayer.h"

#include "game/autoplay/ShotChooser.h"

#include <algorithm>
#include <cmath>

namespace autoplay {

namespace {

constexpr float kPi = 3.14159265358979f;
// The finger lands just off the ball's centre and drags this far out (still
// on the screen, whichever way): far enough for a launch, while the ball
// follows it only a few points a frame, and long enough that a point or two
// of error in where the touch lands turns the aim by little.
constexpr float kPressOffset = 1.0f;
constexpr float kDragLength = 120.0f;

// What playing teaches about the water: it pours in for a second, then
// guards the hole for ten.
constexpr float kWaterPours = 1.0f;
constexpr float kWaterGuards = 10.0f;

bool canThrow(const BoardView& board) { return board.playing && board.ready && board.settled; }

}  // namespace

AutoPlayer::AutoPlayer(const Skill& skill) : _skill(skill), _random(skill.seed) {}

float AutoPlayer::uniform() { return static_cast<float>(_random() >> 8) * (1.0f / 16777216.0f); }

float AutoPlayer::normal() {
    // Box-Muller: the same numbers from the same seed with every standard library.
    const float u = 1.0f - uniform();
    const float v = uniform();
    return std::sqrt(-2.0f * std::log(u)) * std::cos(2.0f * kPi * v);
}

void AutoPlayer::watchWater(const BoardView& board, float dt) {
    if (!board.waterFlowing && !board.water) {
        _waterSeen = -1.0f;
    } else if (_waterSeen < 0.0f) {
        // Seen up at once (it came before the player looked): taken as just up.
        _waterSeen = board.water ? kWaterPours : 0.0f;
    } else {
        _waterSeen += dt;
    }
    _waterLeft = board.water ? std::max(0.0f, kWaterPours + kWaterGuards - _waterSeen) : 0.0f;
}

std::vector<Touch> AutoPlayer::frame(const BoardView& board, float dt) {
    std::vector<Touch> touches;
    watchWater(board, dt);
    switch (_step) {
        case Step::Watch:
            if (!canThrow(board)) break;
            _thinking = _skill.thinkSeconds * (2.0f + 2.0f * uniform()) / 3.0f;
            _step = Step::Think;
            [[fallthrough]];
        case Step::Think: {
            if (!canThrow(board)) {
                _step = Step::Watch;
                break;
            }
            _thinking -= dt;
            if (_thinking > 0.0f) break;
            BoardView seen = board;
            seen.waterLeft = _waterLeft;
            const Shot shot = chooseShot(seen, _skill.noiseDegrees);
            _aimed = shot.angle;
            _thrown = shot.angle + normal() * _skill.noiseDegrees * kPi / 180.0f;
            const engine::Point d(std::cos(_thrown), std::sin(_thrown));
            touches.push_back({Touch::Phase::Down, board.hand + d * kPressOffset});
            _release = board.hand + d * kDragLength;
            _step = Step::Pressed;
            break;
        }
        case Step::Pressed:
            touches.push_back({Touch::Phase::Move, _release});
            _step = Step::Dragged;
            break;
        case Step::Dragged:
            touches.push_back({Touch::Phase::Up, _release});
            ++_shots;
            _step = Step::Watch;
            break;
    }
    return touches;
}

}  // namespace autoplay
