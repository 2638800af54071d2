#pragma once

#include <string>

namespace levelc {

// The character that draws an empty slot in a level picture.
constexpr char kEmptySlot = '.';

// The ball key (as the balls manager names ball kinds) drawn by a character, or
// null when the character draws no ball.
const char* keyForCharacter(char c);
// The character that draws a ball key, or 0 for a key without one.
char characterForKey(const std::string& key);
// True for the characters of the seven plain colours.
bool isColourCharacter(char c);

}  // namespace levelc
