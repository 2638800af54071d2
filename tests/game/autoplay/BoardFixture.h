#pragma once

#include "game/autoplay/BoardView.h"
#include "game/world/BallTypes.h"

#include <initializer_list>

namespace autoplaytest {

// A board with the given balls of one type on the given slots, the ball in
// the centre of `hand`, ready and settled, in play with a full clock.
inline autoplay::BoardView board(int hand = kBallRed) {
    autoplay::BoardView view;
    view.playing = true;
    view.settled = true;
    view.ready = true;
    view.handType = hand;
    view.timeLeft = 100.0f;
    view.timeLimit = 100.0f;
    return view;
}

// Puts balls of a type on slots; rim slots hang on the wall as the level loader marks them.
inline void put(autoplay::BoardView& view, int type, std::initializer_list<int> slots) {
    for (int slot : slots) {
        view.type[slot] = type;
        view.wall[slot] = BoardGeometry::isRimSlot(slot);
    }
}

// A bonus ball of a kind on a slot.
inline void putBonus(autoplay::BoardView& view, int kind, int slot) {
    put(view, kBallBonus, {slot});
    view.bonus[slot] = kind;
}

}  // namespace autoplaytest
