#pragma once

#include <cstdint>

namespace frw {
namespace math {

// The game's deterministic pseudo-random generator: a linear congruential
// sequence that starts from the same state in every run, so that recorded
// sessions replay identically.
class random {
public:
    // Restarts the sequence from the current time in seconds.
    static void Seek();
    // The next value as a 32-bit signed integer.
    static int Int();
    // The next value as a double (0 to 2^32 - 2).
    static double Double();
    // The next value scaled to [0, 1].
    static float Float();
    // The next value mapped into [a, b], both included (the bounds may come in either order).
    static int Range(int a, int b);

    // The generator's state; starts at 0x1F123BB5.
    static uint32_t _state;
    // Every value is taken modulo this; 0xFFFFFFFF.
    static uint32_t _modulus;
    // The last value drawn.
    static uint32_t _last;

private:
    static uint32_t next();
};

}  // namespace math
}  // namespace frw
