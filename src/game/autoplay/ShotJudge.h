#pragma once

#include "game/autoplay/BoardView.h"
#include "game/autoplay/ShotTrace.h"

namespace autoplay {

// What a shot does to the board, worked out with the game's rules: the
// group that bursts, the balls cut off from the walls that fall with it, the
// bonuses set off, and where a ball that bursts nothing comes to rest.
struct Landing {
    // The board once the shot has played out.
    BoardView after;
    // Balls of the group that burst (0 when none did), balls that fell with it,
    // and the coloured balls gone in all (the piercing ball's too).
    int burst = 0;
    int fallen = 0;
    int removed = 0;
    // The ball rests in the hole without water (the level is lost), the water
    // swallowed it, or it rests near the hole, flashing.
    bool lost = false;
    bool swallowed = false;
    bool danger = false;
    // The board holds no coloured ball any more: the level is won.
    bool cleared = false;
    // Bonuses set off: seconds added, the water, the next ball special or mix, 5000 points.
    int extraSeconds = 0;
    bool water = false;
    bool special = false;
    bool mix = false;
    bool diamond = false;
};

// A ball resting this near the centre (its edge, touching counts) falls in the
// hole; BoardGeometry::kDangerDistance near, it flashes.
constexpr float kHoleDistance = 57.0f;

// Plays a traced shot of a ball of `ballType` on the board. A mix ball takes
// the colour of the ball it hits, `mixColour` when that is a bonus ball.
Landing playShot(const BoardView& board, int ballType, const Trace& trace, int mixColour);

// Whether a ball resting on the slot would fall in the hole (no water), and whether it would flash.
bool restsInHole(const BoardView& board, int slot);
bool restsInDanger(const BoardView& board, int slot);

}  // namespace autoplay
