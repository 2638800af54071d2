/*
 * Turns a level-file key into a ball type and a ball type into a new object. createBallForKey()
 * searches the colour keys, then the other keys, and hands the type it finds to
 * createBallOfType(), so the switch there is the one place that picks a class. A new kind that
 * levels can name needs both a key entry and a case.
 */
#include "game/world/BallFactory.h"

#include "game/world/BallMix.h"
#include "game/world/BallSpecial.h"
#include "game/world/BonusBalls.h"
#include "game/world/ColourBalls.h"

#include <cstring>

namespace BallFactory {

namespace {

// The colour keys of the level files, by ball type.
const char* const kColourKeys[kBallColours] = {
    "sfera_nera", "sfera_blue", "sfera_verde", "sfera_viola", "sfera_rossa", "sfera_bianca", "sfera_gialla",
};

// The other keys of the level files and the type of the ball each makes.
struct KeyedType {
    const char* key;
    int type;
};
const KeyedType kKindKeys[] = {
    {"sfera_mix", kBallMix},           {"sfera_special", kBallSpecial},       {"bonus_teschio", kBallBonusBlack},
    {"bonus_goccia", kBallBonusBlue},  {"bonus_foglia", kBallBonusGreen},     {"bonus_diamante", kBallBonusPurple},
    {"bonus_stella", kBallBonusRed},   {"bonus_cuore", kBallBonusTrasparent}, {"bonus_picche", kBallBonusWhite},
    {"bonus_fiore", kBallBonusYellow},
};

}  // namespace

cTumboBall* createBallForKey(const char* key) {
    if (!key) return nullptr;
    // The index is the type, so kColourKeys must keep the order of BallTypes: "sfera_viola" is at
    // index 3, which is kBallPurple.
    for (int type = 0; type < kBallColours; ++type) {
        if (std::strcmp(key, kColourKeys[type]) == 0) return createBallOfType(type);
    }
    for (const KeyedType& k : kKindKeys) {
        if (std::strcmp(key, k.key) == 0) return createBallOfType(k.type);
    }
    return nullptr;
}

// Takes the kind, not what a ball reports: bonus balls answer kBallBonus (24), which ends in the
// default, whereas getKind() gives a number from 10 to 17 that has a case.
cTumboBall* createBallOfType(int type) {
    switch (type) {
        case kBallBlack:
            return new BallBlack();
        case kBallBlue:
            return new BallBlue();
        case kBallGreen:
            return new BallGreen();
        case kBallPurple:
            return new BallPurple();
        case kBallRed:
            return new BallRed();
        case kBallWhite:
            return new BallWhite();
        case kBallYellow:
            return new BallYellow();
        case kBallMix:
            return new BallMix();
        case kBallSpecial:
            return new BallSpecial();
        case kBallBonusBlack:
            return new BallBonusBlack();
        case kBallBonusBlue:
            return new BallBonusBlue();
        case kBallBonusGreen:
            return new BallBonusGreen();
        case kBallBonusPurple:
            return new BallBonusPurple();
        case kBallBonusRed:
            return new BallBonusRed();
        case kBallBonusTrasparent:
            return new BallBonusTrasparent();
        case kBallBonusWhite:
            return new BallBonusWhite();
        case kBallBonusYellow:
            return new BallBonusYellow();
        // Types 7, 19 and 20 also land here, so callers must be ready for null.
        default:
            return nullptr;
    }
}

}  // namespace BallFactory
