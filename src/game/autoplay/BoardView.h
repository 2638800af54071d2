#pragma once

#include "engine/base/Geometry.h"
#include "game/world/BoardGeometry.h"

#include <array>
#include <vector>

class SceneGame;

namespace autoplay {

// What a player sees of a level at one moment: the balls resting on the
// board, the ball in the centre and the next one, the clock and the water.
// The automatic player decides from this alone.
struct BoardView {
    // A free slot in `type`.
    static constexpr int kFree = -1;

    // Per slot: the type of the ball resting there (BallTypes) or kFree.
    std::array<int, BoardGeometry::kSlotCount> type{};
    // Per slot: the bonus kind of a bonus ball (kBallBonusBlack ... kBallBonusYellow), else 0.
    std::array<int, BoardGeometry::kSlotCount> bonus{};
    // Per slot: the ball hangs on a wall by itself.
    std::array<bool, BoardGeometry::kSlotCount> wall{};
    // Per slot: the ball carries a mouse (worth double, runs from the flower).
    std::array<bool, BoardGeometry::kSlotCount> mouse{};
    // Radius of a ball's body, logical points.
    float ballRadius = BoardGeometry::kBallHalfWidth - 0.6f;

    // The level is being played and its clock runs.
    bool playing = false;
    // Nothing moves on the board: no ball flies, slides, bursts or falls.
    bool settled = false;
    // A ball rests in the centre circle, ready to be flicked.
    bool ready = false;
    // The ball in the centre (type and place) and the next ball (-1 when none shows).
    int handType = -1;
    engine::Point hand{BoardGeometry::kCentreX, BoardGeometry::kCentreY};
    int nextType = -1;
    // Seconds on the clock, and what the level started with.
    float timeLeft = 0.0f;
    float timeLimit = 0.0f;
    // The water as the screen shows it: pouring into the centre, and up,
    // guarding the hole. The screen shows no count of its seconds.
    bool waterFlowing = false;
    bool water = false;
    // Seconds the water still guards the hole as the player reckons them from
    // when it saw the water come (readBoard leaves 0: the player fills it in).
    float waterLeft = 0.0f;

    BoardView() { type.fill(kFree); }

    // The coloured balls on the board (bonus balls do not count).
    int colouredBalls() const;
    // The colours present on the board, in type order.
    std::vector<int> colours() const;
};

// The slots adjacent to a slot (closer than BoardGeometry::kNeighbourDistance), in board order.
const std::vector<int>& slotNeighbours(int slot);

// Reads the screen of a game scene as a player reads it.
BoardView readBoard(SceneGame& scene);

}  // namespace autoplay
