// Feeds any bytes to the readers of the achievements' three files: the state
// file, the pending score and the list of refused ids. Whatever the bytes,
// the readers stay inside them, and what they take comes back unchanged when
// written and read again.

#include "game/AchievementsFiles.h"

#include <cstddef>
#include <cstdint>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    int32_t shown[AchievementsFiles::kValues] = {};
    int32_t progress[AchievementsFiles::kValues] = {};
    if (AchievementsFiles::parseState(data, size, shown, progress)) {
        const auto state = AchievementsFiles::formatState(shown, progress);
        if (state.size() != AchievementsFiles::kStateSize || std::memcmp(state.data(), data, 4) != 0) __builtin_trap();
        if (std::memcmp(state.data() + 6, data + 6, AchievementsFiles::kStateSize - 6) != 0) __builtin_trap();
    }

    const int32_t score = AchievementsFiles::parsePendingScore(data, size);
    const auto scoreFile = AchievementsFiles::formatPendingScore(score);
    if (AchievementsFiles::parsePendingScore(scoreFile.data(), scoreFile.size()) != score) __builtin_trap();

    const auto ids = AchievementsFiles::parseRefusedIds(data, size);
    if (size >= 4 && ids.size() > (size - 4) / AchievementsFiles::kRecordSize) __builtin_trap();
    for (const auto& id : ids) {
        if (id.size() > AchievementsFiles::kRecordSize || id.find('\0') != std::string::npos) __builtin_trap();
    }
    const auto idsFile = AchievementsFiles::formatRefusedIds(ids);
    const auto again = AchievementsFiles::parseRefusedIds(idsFile.data(), idsFile.size());
    if (again.size() != ids.size()) __builtin_trap();
    for (size_t i = 0; i < ids.size(); ++i) {
        if (again[i] != ids[i].substr(0, AchievementsFiles::kRecordSize - 1)) __builtin_trap();
    }
    return 0;
}
