#pragma once

#include <string>
#include <vector>

namespace levelc {

// One level of an area file: its clock and one character per board slot.
struct SourceLevel {
    // Time limit in seconds.
    int time = 0;
    // kSlotCount characters, slot 0 first; SlotCharacters tells what each draws.
    std::string slots;
};

// One area file: the area text and its levels in order.
struct SourceArea {
    std::string text;
    std::vector<SourceLevel> levels;
};

// Reads an area file. Every fault is appended to `errors` as
// "FILE:LINE: level L, row R: what is wrong" (level and row counted from 1):
// a malformed line, an unknown character, a row with the wrong number of
// slots, a level without a plain coloured ball or with a ball in the danger
// zone around the hole. Returns true when there was none.
bool parseArea(const std::string& fileName, const std::string& content, SourceArea& area,
               std::vector<std::string>& errors);

// The canonical text of an area: the area text, then for each level a blank
// line, "time N" and the 13 rows, every second row shifted by half a slot.
// parseArea(formatArea(a)) gives a back.
std::string formatArea(const SourceArea& area);

}  // namespace levelc
