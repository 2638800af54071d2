#pragma once

#include <vector>

// The player's saved progress: last chosen area and level, the best star rating
// of every level, which areas are locked, the total points and the sound
// switch. Saved as the 6168-byte record "map" of the writable directory
// (little-endian, layout below). Scenes change the fields directly and call
// save() after a change that must last. Reaches the disk through
// frw::file::manager, which must be initialised before load() and save().
class GameData {
public:
    // Size of the saved record in bytes; also the value of _marker.
    static constexpr int kRecordSize = 6168;
    // Area records in the file, and the areas and levels the game plays.
    static constexpr int kRecordAreas = 256;
    static constexpr int kAreas = 8;
    static constexpr int kLevels = 12;

    // One area of the record (24 bytes in the file: stars needed, 4 zero bytes,
    // locked, 12 ratings, 3 zero bytes).
    struct InfoArea {
        // Total stars needed to open the area.
        int _starsNeeded = 0;
        // 1 = locked, 0 = open.
        unsigned char _locked = 0;
        // Best rating, 0 to 3, of levels 0 to 11.
        unsigned char _stars[kLevels] = {};
    };

    // A new record: sound on, area 0 open, areas 1 to 7 locked behind 20, 40,
    // 80, 100, 140, 170 and 200 stars, no stars; nothing newly opened.
    GameData();

    // Reads the saved record, if any, over this one; see load(data, size).
    void load();
    // Takes the bytes of a saved record: up to kRecordSize of them replace the
    // record's first bytes, the rest keep their values. A record whose marker
    // is not 6168 is reset. Then areas 1 to 7 that the stars pay for are opened
    // (not listed as newly opened) and their thresholds restored.
    void load(const unsigned char* data, int size);
    // Writes the record to "map" atomically. A failure leaves the old file
    // whole, is said on stderr with its reason, counts in failedSaves() (which
    // the save notice shows to the player) and gives false.
    bool save() const;
    // Saves that failed since the program started.
    static unsigned long failedSaves() { return _failedSaves; }
    // All zero apart from _marker: every area open, no stars, sound off.
    void reset();
    // The record as it is saved: kRecordSize bytes to out.
    void toBytes(unsigned char* out) const;

    int getCurrentArea() const { return _currentArea; }
    int getCurrentLevel() const { return _currentLevel; }
    int getTotalPoints() const { return _totalPoints; }
    // Area record `area`, 0 to kRecordAreas - 1 (not checked).
    InfoArea* getInfoArea(int area) { return &_areas[area]; }

    // Stars over every level of the game's 8 areas.
    int getTotalStars() const;
    // Stars over the 12 levels of one area; 0 outside the record.
    int getTotalStars(int area) const;
    // Rating of the current level; 0 when the current area or level lies outside the record.
    int getStarsCurrentLevel() const;
    // Keeps the better of `stars` and the current level's rating, then opens
    // what the stars now pay for (checkUnLockArea). The caller saves.
    void setStarCurrentLevel(int stars);
    // Opens each locked area 1 to 7 whose threshold the total reaches and lists
    // it, once, as newly opened.
    void checkUnLockArea();
    // Replaces out with the areas opened since the last clearFlagsUnlock().
    void getUnlockArea(std::vector<int>& out) const { out = _newlyOpened; }
    void clearFlagsUnlock() { _newlyOpened.clear(); }

    // True when every level of the area has a star (areas above 11 count as 11;
    // false below 0).
    bool isAreaCompleted(int area) const;
    // True when one of the 8 areas has all 36 stars.
    bool isAchAllStars() const;
    // True when every level of the 8 areas has a star.
    bool isGameFinish() const;

    // The record's fields, in file order.
    int _marker = kRecordSize;
    unsigned char _mapIntroDone = 0;
    unsigned char _soundOn = 1;
    int _currentArea = 0;
    int _currentLevel = 0;
    int _mapStars = 0;
    int _totalPoints = 0;
    InfoArea _areas[kRecordAreas];

    // Areas opened during play that the world map has not shown yet; never saved.
    std::vector<int> _newlyOpened;

private:
    static unsigned long _failedSaves;

    void fromBytes(const unsigned char* in);
    void restoreThresholds();
    // The current area and level come from the saved file, so they are checked before use.
    bool currentInRecord() const;
};
