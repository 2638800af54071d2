#pragma once

#include "levelc/AreaText.h"

#include <string>
#include <vector>

class LevelsManager;

namespace levelc {

// The binary level project of the areas, in the format LevelsManager reads:
// version 2, then each area with its text, levels, clocks and balls (in slot
// order). The same areas always give the same bytes.
std::string encodeProject(const std::vector<SourceArea>& areas);

// The areas of a project the game has read, as level text. Balls that a
// picture cannot show (an unknown kind, a slot off the board or taken twice)
// are left out; they and clocks below 1 second are each named in `problems`
// ("Area 1.3: ..."). Returns true when the text says all the project does.
bool decodeProject(const LevelsManager& project, std::vector<SourceArea>& areas, std::vector<std::string>& problems);

}  // namespace levelc
