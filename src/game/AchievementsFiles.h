#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// The formats of the achievements' three files in the writable directory (all
// little-endian):
// - "achievements", 86 bytes: "UBK ", 0, the version 2, then ten shown flags
//   and ten progress values, each a signed 32-bit integer;
// - "leaderboardsafe": one signed 32-bit score waiting to be reported, or -1;
// - "achievemetssafe": a signed 32-bit count, then that many 256-byte records,
//   each a service id text padded with zero bytes.
class AchievementsFiles {
public:
    // Size of the "achievements" file.
    static constexpr std::size_t kStateSize = 86;
    // Size of a record of "achievemetssafe"; an id keeps at most kRecordSize - 1 characters.
    static constexpr std::size_t kRecordSize = 256;
    // Number of shown flags and of progress values.
    static constexpr int kValues = 10;

    // Takes the shown flags and progress (kValues each) of an "achievements"
    // file; false, changing neither, unless the bytes are a whole version-2
    // file starting with "UBK " (bytes past the 86th are not read).
    static bool parseState(const unsigned char* data, std::size_t size, int32_t* shown, int32_t* progress);
    // The 86 bytes of an "achievements" file.
    static std::vector<unsigned char> formatState(const int32_t* shown, const int32_t* progress);
    // The score of a "leaderboardsafe" file; -1 when it holds fewer than 4 bytes.
    static int32_t parsePendingScore(const unsigned char* data, std::size_t size);
    // The 4 bytes of a "leaderboardsafe" file.
    static std::vector<unsigned char> formatPendingScore(int32_t score);
    // The ids of an "achievemetssafe" file: as many records as its count says
    // and its length holds whole (a negative count holds none); each id ends at
    // its first zero byte.
    static std::vector<std::string> parseRefusedIds(const unsigned char* data, std::size_t size);
    // The bytes of an "achievemetssafe" file; longer ids are cut to kRecordSize - 1 characters.
    static std::vector<unsigned char> formatRefusedIds(const std::vector<std::string>& ids);
};
