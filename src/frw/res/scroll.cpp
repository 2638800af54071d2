/*
 * Holds the shared scroll offset and sprite list; set() stores the offset before calling update(),
 * while reset() and writes through point() skip that call.
 */
#include "frw/res/scroll.h"

namespace frw {
namespace res {

engine::Point scroll::_value;
std::vector<sprite*> scroll::_sprites;

void scroll::reset() { _value = engine::Point(0.0f, 0.0f); }

void scroll::set(float x, float y) {
    _value = engine::Point(x, y);
    update();
}

void scroll::update() {}

engine::Point& scroll::point() { return _value; }

void scroll::push(sprite* s) { _sprites.push_back(s); }

}  // namespace res
}  // namespace frw
