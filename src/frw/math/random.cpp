#include "frw/math/random.h"

#include <ctime>
#include <utility>

namespace frw {
namespace math {

uint32_t random::_state = 0x1F123BB5u;
uint32_t random::_modulus = 0xFFFFFFFFu;
uint32_t random::_last = 0;

uint32_t random::next() {
    _state = _state * 8253729u + 2396403u;
    _last = _state % _modulus;
    return _last;
}

void random::Seek() { _state = static_cast<uint32_t>(std::time(nullptr)); }

int random::Int() { return static_cast<int>(next()); }

double random::Double() { return static_cast<double>(next()); }

float random::Float() { return static_cast<float>(next()) / static_cast<float>(_modulus); }

int random::Range(int a, int b) {
    if (b < a) std::swap(a, b);
    // In unsigned arithmetic so that the widest ranges neither overflow nor
    // divide by zero; a span of 0 means all 2^32 values.
    const uint32_t span = static_cast<uint32_t>(b) - static_cast<uint32_t>(a) + 1u;
    const uint32_t value = next();
    const uint32_t offset = span == 0 ? value : value % span;
    return static_cast<int>(static_cast<uint32_t>(a) + offset);
}

}  // namespace math
}  // namespace frw
