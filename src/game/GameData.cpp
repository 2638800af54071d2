/*
 * Holds the player's progress and converts it to and from the fixed-size record kept in the "map"
 * file. Loading lays the file's bytes over an image of the current state, checks the marker, opens
 * areas the stars already pay for and puts the built-in thresholds back. During play,
 * setStarCurrentLevel records a better result and opens areas through checkUnLockArea, which lists
 * them in _newlyOpened. Neither of them writes the file; save() has to be called for that.
 */
#include "game/GameData.h"

#include "engine/platform/FileUtils.h"
#include "frw/file/AtomicFile.h"
#include "frw/file/manager.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

// Total stars, over all areas, that open each area: area 1 needs 20, area 2 needs 40. Area 0 needs
// none.
constexpr int kThresholds[GameData::kAreas] = {0, 20, 40, 80, 100, 140, 170, 200};
constexpr int kHeaderSize = 24;
constexpr int kAreaSize = 24;
// Offsets inside an area's 24-byte block, whose first four bytes are the threshold. Area 2 starts
// at 24 + 2 * 24 = 72, so its locked flag is byte 80 and its stars start at byte 81.
constexpr int kLockedOffset = 8;
constexpr int kStarsOffset = 9;
constexpr const char* kFileName = "map";

// Writes the lowest byte first whatever the machine's own order: 300 becomes 44, 1, 0, 0. The
// unsigned copy keeps the shifts well defined for negative values.
void putInt(unsigned char* b, int value) {
    const uint32_t v = static_cast<uint32_t>(value);
    for (int i = 0; i < 4; ++i) b[i] = static_cast<unsigned char>(v >> (8 * i));
}

int getInt(const unsigned char* b) {
    uint32_t v = 0;
    for (int i = 3; i >= 0; --i) v = (v << 8) | b[i];
    return static_cast<int>(v);
}

std::string recordPath() {
    frw::file::manager* files = frw::file::manager::getInstance();
    // Empty when there is no file manager; load() and save() both take that as nowhere to read or
    // write.
    return files ? files->getWriteablePath() + kFileName : std::string();
}

}  // namespace

GameData::GameData() {
    for (int area = 1; area < kAreas; ++area) _areas[area]._locked = 1;
    restoreThresholds();
}

void GameData::restoreThresholds() {
    for (int area = 1; area < kAreas; ++area) _areas[area]._starsNeeded = kThresholds[area];
}

void GameData::toBytes(unsigned char* out) const {
    // Bytes that no field covers, such as 6 and 7, are written as zero, so equal progress gives
    // equal files.
    std::memset(out, 0, kRecordSize);
    putInt(out, _marker);
    out[4] = _mapIntroDone;
    out[5] = _soundOn;
    putInt(out + 8, _currentArea);
    putInt(out + 12, _currentLevel);
    putInt(out + 16, _mapStars);
    putInt(out + 20, _totalPoints);
    for (int area = 0; area < kRecordAreas; ++area) {
        unsigned char* b = out + kHeaderSize + kAreaSize * area;
        putInt(b, _areas[area]._starsNeeded);
        b[kLockedOffset] = _areas[area]._locked;
        std::memcpy(b + kStarsOffset, _areas[area]._stars, kLevels);
    }
}

// Exact reverse of toBytes; an offset changed in one must change in the other, and files already
// saved keep the old layout.
void GameData::fromBytes(const unsigned char* in) {
    _marker = getInt(in);
    _mapIntroDone = in[4];
    _soundOn = in[5];
    _currentArea = getInt(in + 8);
    _currentLevel = getInt(in + 12);
    _mapStars = getInt(in + 16);
    _totalPoints = getInt(in + 20);
    for (int area = 0; area < kRecordAreas; ++area) {
        const unsigned char* b = in + kHeaderSize + kAreaSize * area;
        _areas[area]._starsNeeded = getInt(b);
        _areas[area]._locked = b[kLockedOffset];
        std::memcpy(_areas[area]._stars, b + kStarsOffset, kLevels);
    }
}

void GameData::load() {
    const std::string path = recordPath();
    if (path.empty()) return;
    // A leftover "map.new" is an interrupted save; only "map" counts, and
    // only as a regular file (a FIFO there must not stop the game).
    unsigned char bytes[kRecordSize];
    const long size = engine::readFileStart(path, bytes, sizeof(bytes));
    if (size < 0) return;
    load(bytes, static_cast<int>(size));
}

void GameData::load(const unsigned char* data, int size) {
    unsigned char image[kRecordSize];
    // Starting from the current state lets a short file replace only what it contains: 24 bytes
    // change the header and leave the areas alone. Bytes beyond kRecordSize are ignored.
    toBytes(image);
    if (data && size > 0) std::memcpy(image, data, static_cast<size_t>(std::min(size, kRecordSize)));
    fromBytes(image);
    // The marker holds the record's own size; any other value means the bytes are not such a
    // record, and what they set is dropped.
    if (_marker != kRecordSize) reset();

    const int total = getTotalStars();
    for (int area = 1; area < kAreas; ++area) {
        // Compares with the thresholds just read from the record, as the built-in ones return only
        // afterwards. Areas opened here are not added to _newlyOpened, unlike those opened during
        // play.
        if (total >= _areas[area]._starsNeeded && _areas[area]._locked) _areas[area]._locked = 0;
    }
    restoreThresholds();
}

unsigned long GameData::_failedSaves = 0;

bool GameData::save() const {
    const std::string path = recordPath();
    if (path.empty()) return false;
    unsigned char image[kRecordSize];
    toBytes(image);
    if (frw::file::writeAtomically(path, image, sizeof(image))) return true;
    // Read at once, because later library calls may change errno before the message is built.
    const int reason = errno;
    ++_failedSaves;
    std::fprintf(stderr, "E/save: the progress could not be saved to %s: %s; the progress saved before is kept\n",
                 path.c_str(), std::strerror(reason));
    return false;
}

void GameData::reset() {
    unsigned char image[kRecordSize] = {};
    fromBytes(image);
    // The zero image clears the marker too; without this line a saved record would be rejected at
    // the next load.
    _marker = kRecordSize;
}

int GameData::getTotalStars() const {
    int total = 0;
    for (int area = 0; area < kAreas; ++area) total += getTotalStars(area);
    return total;
}

int GameData::getTotalStars(int area) const {
    // Areas outside the record count as zero stars, so callers may loop over kAreas without a
    // check of their own.
    if (area < 0 || area >= kRecordAreas) return 0;
    int total = 0;
    for (unsigned char stars : _areas[area]._stars) total += stars;
    return total;
}

bool GameData::currentInRecord() const {
    return _currentArea >= 0 && _currentArea < kRecordAreas && _currentLevel >= 0 && _currentLevel < kLevels;
}

int GameData::getStarsCurrentLevel() const {
    return currentInRecord() ? _areas[_currentArea]._stars[_currentLevel] : 0;
}

void GameData::setStarCurrentLevel(int stars) {
    // Only a better result is stored: 2 stars after 3 leave the 3. A current level outside the
    // record is ignored.
    if (currentInRecord() && stars > getStarsCurrentLevel()) {
        _areas[_currentArea]._stars[_currentLevel] = static_cast<unsigned char>(std::min(stars, 255));
    }
    checkUnLockArea();
}

void GameData::checkUnLockArea() {
    const int total = getTotalStars();
    // Goes through all areas without stopping, so one result can open several: with 45 stars,
    // areas 1 and 2 both open if they were still locked.
    for (int area = 1; area < kAreas; ++area) {
        InfoArea& info = _areas[area];
        const bool listed = std::find(_newlyOpened.begin(), _newlyOpened.end(), area) != _newlyOpened.end();
        if (total >= info._starsNeeded && info._locked == 1 && !listed) {
            info._locked = 0;
            _newlyOpened.push_back(area);
        }
    }
}

bool GameData::isAreaCompleted(int area) const {
    if (area < 0) return false;
    // Any area above 11 is answered with the stars of area 11.
    const InfoArea& info = _areas[std::min(area, 11)];
    // One star in each level is enough; a single level without stars makes the area incomplete.
    return std::all_of(std::begin(info._stars), std::end(info._stars), [](unsigned char s) { return s > 0; });
}

bool GameData::isAchAllStars() const {
    for (int area = 0; area < kAreas; ++area) {
        // A single area with 36 stars or more is enough; stars are not added up across areas.
        if (getTotalStars(area) > 35) return true;
    }
    return false;
}

bool GameData::isGameFinish() const {
    for (int area = 0; area < kAreas; ++area) {
        if (!isAreaCompleted(area)) return false;
    }
    return true;
}
