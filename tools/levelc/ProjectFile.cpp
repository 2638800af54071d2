/*
 * Converts between level text areas and the project the game reads. encodeProject writes words and
 * length-prefixed texts into one string, nested as areas, levels and balls, with each count ahead
 * of what it counts. decodeProject works from a LevelsManager that has already parsed the bytes
 * and redraws each level as a picture. What a picture cannot show is named in the problems list
 * while the rest is still converted.
 */
#include "levelc/ProjectFile.h"

#include "game/LevelsManager.h"
#include "game/world/BoardGeometry.h"
#include "levelc/SlotCharacters.h"

#include <cstdint>

namespace levelc {

namespace {

constexpr uint32_t kVersion = 2;

// Lowest byte first, whatever the machine's own order: 258 is written as 02 01 00 00.
void putWord(std::string& out, uint32_t value) {
    for (int i = 0; i < 4; ++i) out += static_cast<char>((value >> (8 * i)) & 0xff);
}

void putText(std::string& out, const std::string& text) {
    putWord(out, static_cast<uint32_t>(text.size()));
    out += text;
}

}  // namespace

std::string encodeProject(const std::vector<SourceArea>& areas) {
    std::string out;
    putWord(out, kVersion);
    putWord(out, static_cast<uint32_t>(areas.size()));
    for (const SourceArea& area : areas) {
        putWord(out, static_cast<uint32_t>(area.levels.size()));
        putText(out, area.text);
        for (const SourceLevel& level : area.levels) {
            // The balls are collected apart because their count, known only after the loop, must
            // be written before them.
            std::string items;
            uint32_t count = 0;
            for (int slot = 0; slot < static_cast<int>(level.slots.size()); ++slot) {
                const char* key = keyForCharacter(level.slots[slot]);
                // Empty slots have no key and are not written; each ball carries its own slot
                // number instead.
                if (!key) continue;
                putText(items, key);
                putWord(items, static_cast<uint32_t>(slot));
                ++count;
            }
            putWord(out, count);
            putWord(out, static_cast<uint32_t>(level.time));
            out += items;
        }
    }
    return out;
}

bool decodeProject(const LevelsManager& project, std::vector<SourceArea>& areas, std::vector<std::string>& problems) {
    const size_t before = problems.size();
    areas.clear();
    for (const LevelsManager::Area* area : project._areas) {
        SourceArea source;
        source.text = area->_text;
        for (const LevelsManager::Level* level : area->_levels) {
            SourceLevel picture;
            picture.time = level->_time;
            // The level is kept with this clock, but parseHeader would refuse it in the text.
            if (level->_time <= 0) {
                problems.push_back(std::string(level->_name) + ": a clock of " + std::to_string(level->_time) +
                                   " seconds cannot be read back");
            }
            picture.slots.assign(BoardGeometry::kSlotCount, kEmptySlot);
            for (const LevelsManager::Item* item : level->_items) {
                const char c = characterForKey(item->_name);
                const bool onBoard = item->_slot >= 0 && item->_slot < BoardGeometry::kSlotCount;
                std::string fault;
                // The order of these tests matters: picture.slots may be indexed only once the
                // slot is known to be on the board.
                if (!c) {
                    fault = "unknown ball kind";
                } else if (!onBoard) {
                    fault = "slot off the board";
                } else if (picture.slots[item->_slot] != kEmptySlot) {
                    // The ball listed first keeps the slot.
                    fault = "slot already taken";
                } else {
                    picture.slots[item->_slot] = c;
                    continue;
                }
                problems.push_back(std::string(level->_name) + ": " + fault + ": \"" + item->_name + "\" at slot " +
                                   std::to_string(item->_slot) + " left out");
            }
            source.levels.push_back(picture);
        }
        areas.push_back(source);
    }
    return problems.size() == before;
}

}  // namespace levelc
