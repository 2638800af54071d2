#include "levelc/SlotCharacters.h"

namespace levelc {

namespace {

struct SlotCharacter {
    char character;
    const char* key;
    bool colour;
};

// Upper case: the plain colours, the mix and the special ball; lower case: the
// bonus balls, each lettered after the colour of its bonus class (t: transparent).
constexpr SlotCharacter kTable[] = {
    {'K', "sfera_nera", true},      {'B', "sfera_blue", true},    {'G', "sfera_verde", true},
    {'P', "sfera_viola", true},     {'R', "sfera_rossa", true},   {'W', "sfera_bianca", true},
    {'Y', "sfera_gialla", true},    {'M', "sfera_mix", false},    {'S', "sfera_special", false},
    {'k', "bonus_teschio", false},  {'b', "bonus_goccia", false}, {'g', "bonus_foglia", false},
    {'p', "bonus_diamante", false}, {'r', "bonus_stella", false}, {'t', "bonus_cuore", false},
    {'w', "bonus_picche", false},   {'y', "bonus_fiore", false},
};

}  // namespace

const char* keyForCharacter(char c) {
    for (const SlotCharacter& entry : kTable) {
        if (entry.character == c) return entry.key;
    }
    return nullptr;
}

char characterForKey(const std::string& key) {
    for (const SlotCharacter& entry : kTable) {
        if (key == entry.key) return entry.character;
    }
    return 0;
}

bool isColourCharacter(char c) {
    for (const SlotCharacter& entry : kTable) {
        if (entry.character == c) return entry.colour;
    }
    return false;
}

}  // namespace levelc
