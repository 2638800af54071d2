/*
 * Converts the achievements' saved state, pending score and refused ids between values and bytes,
 * without opening a file itself. Integers pass through readInt and appendInt, which work byte by
 * byte, so the layout does not depend on the machine's byte order. The parsers check the size
 * before they read.
 */
#include "game/AchievementsFiles.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr unsigned char kMagic[4] = {'U', 'B', 'K', ' '};
constexpr unsigned char kVersion = 2;

int32_t readInt(const unsigned char* bytes) {
    // Each byte is widened to unsigned before its shift, as a high top byte would not fit a signed
    // int. Four 0xFF bytes give -1.
    const uint32_t value = static_cast<uint32_t>(bytes[0]) | static_cast<uint32_t>(bytes[1]) << 8 |
                           static_cast<uint32_t>(bytes[2]) << 16 | static_cast<uint32_t>(bytes[3]) << 24;
    return static_cast<int32_t>(value);
}

void appendInt(std::vector<unsigned char>& out, int32_t value) {
    const auto bits = static_cast<uint32_t>(value);
    for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<unsigned char>(bits >> shift));
}

}  // namespace

bool AchievementsFiles::parseState(const unsigned char* data, std::size_t size, int32_t* shown, int32_t* progress) {
    if (!data || size < kStateSize) return false;
    if (std::memcmp(data, kMagic, sizeof(kMagic)) != 0 || data[5] != kVersion) return false;
    for (int i = 0; i < kValues; ++i) {
        shown[i] = readInt(data + 6 + 4 * i);
        // The flags fill bytes 6 to 45 and the progress values 46 to 85, which ends exactly at
        // kStateSize.
        progress[i] = readInt(data + 6 + 4 * kValues + 4 * i);
    }
    return true;
}

std::vector<unsigned char> AchievementsFiles::formatState(const int32_t* shown, const int32_t* progress) {
    std::vector<unsigned char> out(kMagic, kMagic + sizeof(kMagic));
    out.push_back(0);
    out.push_back(kVersion);
    for (int i = 0; i < kValues; ++i) appendInt(out, shown[i]);
    for (int i = 0; i < kValues; ++i) appendInt(out, progress[i]);
    return out;
}

int32_t AchievementsFiles::parsePendingScore(const unsigned char* data, std::size_t size) {
    return data && size >= 4 ? readInt(data) : -1;
}

std::vector<unsigned char> AchievementsFiles::formatPendingScore(int32_t score) {
    std::vector<unsigned char> out;
    appendInt(out, score);
    return out;
}

std::vector<std::string> AchievementsFiles::parseRefusedIds(const unsigned char* data, std::size_t size) {
    std::vector<std::string> ids;
    if (!data || size < 4) return ids;
    const int32_t count = readInt(data);
    const std::size_t whole = (size - 4) / kRecordSize;
    // The smaller of the stated count and the whole records present: a count of 3 in 600 bytes
    // gives 2, since 596 / 256 is 2.
    const std::size_t records = count > 0 ? std::min(static_cast<std::size_t>(count), whole) : 0;
    for (std::size_t i = 0; i < records; ++i) {
        const auto* record = reinterpret_cast<const char*>(data + 4 + i * kRecordSize);
        // The length limit stops a record without a zero byte from being read into the next one.
        ids.emplace_back(record, strnlen(record, kRecordSize));
    }
    return ids;
}

std::vector<unsigned char> AchievementsFiles::formatRefusedIds(const std::vector<std::string>& ids) {
    std::vector<unsigned char> out;
    appendInt(out, static_cast<int32_t>(ids.size()));
    for (const std::string& id : ids) {
        // Leaves room for at least one zero: a 300-character id keeps 255 and gets one, a
        // 10-character id gets 246.
        const std::size_t kept = std::min(id.size(), kRecordSize - 1);
        out.insert(out.end(), id.begin(), id.begin() + static_cast<std::ptrdiff_t>(kept));
        out.insert(out.end(), kRecordSize - kept, 0);
    }
    return out;
}
