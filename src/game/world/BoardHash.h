#pragma once

#include <cstdint>

class cTumboBallsManager;

// A fingerprint of the board at one moment, to tell whether two runs of the
// same touches (on different processors, in the browser) are still playing
// the same game: 64-bit FNV-1a over the exact bits of every ball's state,
// type, position and velocity, in the board's ball order, then the score and
// the clock. Any difference in a float's last bit changes it.
class BoardHash {
public:
    void add(uint32_t value);
    void add(int32_t value) { add(static_cast<uint32_t>(value)); }
    void add(float value);
    uint64_t value() const { return _hash; }

private:
    uint64_t _hash = 14695981039346656037ULL;
};

// The hash of the balls of a level with its score and the seconds on its clock.
uint64_t boardStateHash(const cTumboBallsManager& balls, int points, float clock);
