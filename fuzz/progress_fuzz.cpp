// Feeds any bytes to the progress record as a saved "map" file: the record must
// come out sound (right marker, thresholds restored) and every query must stay
// inside it, whatever the file said about the current area and level.

#include "game/GameData.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > 2 * GameData::kRecordSize) return 0;
    const GameData defaults;
    GameData record;
    record.load(data, static_cast<int>(size));
    if (record._marker != GameData::kRecordSize) __builtin_trap();
    for (int area = 1; area < GameData::kAreas; ++area) {
        if (record.getInfoArea(area)->_starsNeeded != defaults._areas[area]._starsNeeded) __builtin_trap();
    }

    record.setStarCurrentLevel(3);
    const int stars = record.getStarsCurrentLevel();
    if (stars < 0 || stars > 255) __builtin_trap();
    record.isAreaCompleted(record.getCurrentArea());
    record.getTotalStars(record.getCurrentArea());
    record.isAchAllStars();
    record.isGameFinish();

    unsigned char image[GameData::kRecordSize];
    record.toBytes(image);
    GameData again;
    again.load(image, GameData::kRecordSize);
    if (again.getTotalStars() != record.getTotalStars()) __builtin_trap();
    return 0;
}
