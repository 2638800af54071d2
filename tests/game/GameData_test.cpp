/*
 * Checks the player's progress record both as an object and as the bytes of the file "map" in a
 * sandboxed writable folder. Most tests change one record, save it, load it into a second one and
 * compare, which shows what a load takes from the file and what it sets again by itself. Others
 * follow star ratings into unlocked areas and completion queries. The last group makes saving fail
 * or leaves a stray temporary file, since a save goes through "map.new" before it replaces the old
 * record.
 */
#include "game/GameData.h"
#include "support/FileSandbox.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

using testsupport::FileSandbox;
using testsupport::writeFile;

// The sandbox belongs to the fixture, and the framework builds a new fixture for each test, so no
// test sees a record saved by another.
class GameDataTest : public ::testing::Test {
protected:
    std::string mapPath() const { return sandbox.writable() + "map"; }
    // The image has the full record size before toBytes() writes into it. Comparing two images
    // compares the whole saved record, not just the fields a test names.
    std::string bytesOf(const GameData& data) const {
        std::string image(GameData::kRecordSize, '\0');
        data.toBytes(reinterpret_cast<unsigned char*>(&image[0]));
        return image;
    }
    // Rates `count` levels of an area with `stars` each.
    static void rate(GameData& data, int area, int count, int stars) {
        // Writes the ratings directly, past setStarCurrentLevel(), so no area is unlocked here
        // even when the sum reaches its threshold.
        for (int level = 0; level < count; ++level) data.getInfoArea(area)->_stars[level] = stars;
    }

    FileSandbox sandbox;
};

TEST_F(GameDataTest, ANewRecordIsSavedAsExactly6168Bytes) {
    GameData().save();
    const std::string file = FileSandbox::contents(mapPath());
    ASSERT_EQ(file.size(), 6168u);
    // The marker equals the record's size: 6168 is 0x1818, stored lowest byte first.
    EXPECT_EQ(file.substr(0, 4), std::string("\x18\x18\x00\x00", 4));
    EXPECT_EQ(file[5], 1);                                                 // sound on
    // Area entries are 24 bytes long and follow 24 bytes of header, so area 1 begins at byte 48,
    // with its threshold first and its lock at byte 56. Area 7 begins at 24 + 168 = 192.
    EXPECT_EQ(file.substr(24 + 24, 4), std::string("\x14\0\0\0", 4));      // area 1 needs 20 stars
    EXPECT_EQ(file[24 + 24 + 8], 1);                                       // and is locked
    EXPECT_EQ(file.substr(24 + 7 * 24, 4), std::string("\xc8\0\0\0", 4));  // area 7 needs 200
    EXPECT_EQ(file[24 + 8], 0);                                            // area 0 is open
    // Past byte 216, where the eighth entry ends, a new record holds only zeros.
    EXPECT_EQ(file.find_first_not_of('\0', 24 + 8 * 24), std::string::npos);
    EXPECT_FALSE(fs::exists(mapPath() + ".new"));
}

TEST_F(GameDataTest, SavedProgressLoadsBack) {
    GameData saved;
    saved._mapIntroDone = 1;
    saved._soundOn = 0;
    saved._currentArea = 2;
    saved._currentLevel = 11;
    saved._totalPoints = 123456;
    saved.getInfoArea(2)->_stars[11] = 3;
    saved.getInfoArea(2)->_locked = 0;
    saved.save();

    GameData loaded;
    loaded.load();
    EXPECT_EQ(bytesOf(loaded), bytesOf(saved));
    EXPECT_EQ(loaded.getStarsCurrentLevel(), 3);
    EXPECT_EQ(loaded.getTotalPoints(), 123456);
}

TEST_F(GameDataTest, TwentyStarsOpenArea1AtLoadWithoutListingIt) {
    GameData saved;
    // Ten levels at two stars make exactly the 20 that area 1 needs, while its lock is still set
    // in the saved record; the load opens it.
    rate(saved, 0, 10, 2);
    saved.save();

    GameData loaded;
    loaded.load();
    EXPECT_EQ(loaded.getInfoArea(1)->_locked, 0);
    EXPECT_EQ(loaded.getInfoArea(2)->_locked, 1);
    // The 99 shows that getUnlockArea() empties the list it is given rather than adding to it.
    std::vector<int> opened{99};
    loaded.getUnlockArea(opened);
    EXPECT_TRUE(opened.empty());
}

TEST_F(GameDataTest, TwentyStarsReachedInPlayOpenArea1AndListItOnce) {
    GameData data;
    // Nine levels at two stars give 18. The tenth level then takes the sum to 19, 20 and 21, and
    // the area opens at 20 without being listed a second time at 21.
    rate(data, 0, 9, 2);
    data._currentLevel = 9;
    data.setStarCurrentLevel(1);  // 19 stars
    EXPECT_EQ(data.getInfoArea(1)->_locked, 1);
    data.setStarCurrentLevel(2);  // 20
    data.setStarCurrentLevel(3);  // 21
    EXPECT_EQ(data.getInfoArea(1)->_locked, 0);
    std::vector<int> opened;
    data.getUnlockArea(opened);
    EXPECT_EQ(opened, std::vector<int>{1});
    // An opened area stays listed until the flags are cleared; clearing them leaves the area open.
    data.clearFlagsUnlock();
    data.getUnlockArea(opened);
    EXPECT_TRUE(opened.empty());
}

TEST_F(GameDataTest, ARatingNeverGoesDown) {
    GameData data;
    data._currentArea = 3;
    data._currentLevel = 4;
    data.setStarCurrentLevel(3);
    data.setStarCurrentLevel(2);
    EXPECT_EQ(data.getStarsCurrentLevel(), 3);
    // The total counts the best rating of the level, so it is 3, neither 2 nor the sum 5.
    EXPECT_EQ(data.getTotalStars(3), 3);
}

TEST_F(GameDataTest, StarQueries) {
    struct Case {
        const char* what;
        void (*setup)(GameData&);
        bool allStars, area0Completed, finished;
    };
    // One area has twelve levels, so 36 is its full score. All stars needs one area at 36, a
    // completed area needs at least one star on each level, and a finished game needs that in the
    // areas as a whole. The last case takes away a single star in area 7, which leaves area 0
    // completed but the game unfinished.
    const Case cases[] = {
        {"nothing", [](GameData&) {}, false, false, false},
        {"35 stars in one area",
         [](GameData& d) {
             rate(d, 0, 12, 3);
             d.getInfoArea(0)->_stars[5] = 2;
         },
         false, true, false},
        {"36 stars in one area", [](GameData& d) { rate(d, 0, 12, 3); }, true, true, false},
        {"a star on every level",
         [](GameData& d) {
             for (int area = 0; area < GameData::kAreas; ++area) rate(d, area, 12, 1);
         },
         false, true, true},
        {"one level without a star",
         [](GameData& d) {
             for (int area = 0; area < GameData::kAreas; ++area) rate(d, area, 12, 1);
             d.getInfoArea(7)->_stars[11] = 0;
         },
         false, true, false},
    };
    for (const Case& c : cases) {
        GameData data;
        c.setup(data);
        EXPECT_EQ(data.isAchAllStars(), c.allStars) << c.what;
        EXPECT_EQ(data.isAreaCompleted(0), c.area0Completed) << c.what;
        EXPECT_EQ(data.isGameFinish(), c.finished) << c.what;
    }
    GameData data;
    // Only area 11 is rated, so a true answer for 40 can come only from the limit at 11. A
    // negative area is refused instead of being moved to 0.
    rate(data, 11, 12, 1);
    EXPECT_TRUE(data.isAreaCompleted(40));  // areas above 11 count as 11
    EXPECT_FALSE(data.isAreaCompleted(-1));
}

TEST_F(GameDataTest, AShortFileReplacesOnlyItsBytes) {
    // The six bytes end after the marker, the intro flag and the sound flag. Everything behind
    // them keeps the values of a new record.
    writeFile(mapPath(), std::string("\x18\x18\x00\x00\x01\x00", 6));  // intro done, sound off
    GameData data;
    data.load();
    EXPECT_EQ(data._mapIntroDone, 1);
    EXPECT_EQ(data._soundOn, 0);
    EXPECT_EQ(data.getInfoArea(1)->_locked, 1);
    EXPECT_EQ(data.getInfoArea(1)->_starsNeeded, 20);
}

TEST_F(GameDataTest, AForeignMarkerResetsTheRecord) {
    GameData saved;
    saved._marker = 6000;
    saved._totalPoints = 500;
    rate(saved, 0, 12, 3);
    saved.save();

    GameData data;
    data.load();
    EXPECT_EQ(data._marker, 6168);
    // The reset differs from a new record, where sound is on and area 1 is locked: here the sound
    // is off and all areas are open. Only the marker and the thresholds are filled in again.
    EXPECT_EQ(data._soundOn, 0);
    EXPECT_EQ(data.getTotalPoints(), 0);
    EXPECT_EQ(data.getTotalStars(), 0);
    for (int area = 0; area < GameData::kAreas; ++area) EXPECT_EQ(data.getInfoArea(area)->_locked, 0) << area;
    EXPECT_EQ(data.getInfoArea(7)->_starsNeeded, 200);  // thresholds come back
}

TEST_F(GameDataTest, ThresholdsAreNotTakenFromTheFile) {
    GameData saved;
    saved.getInfoArea(3)->_starsNeeded = 1000;
    saved.save();
    GameData data;
    data.load();
    // The load puts back the built-in 80 over the 1000 in the file, so a changed threshold does
    // not last through a save and a load.
    EXPECT_EQ(data.getInfoArea(3)->_starsNeeded, 80);
}

TEST_F(GameDataTest, ACurrentLevelOutsideTheRecordIsHarmless) {
    GameData saved;
    saved._currentArea = 100000;
    saved._currentLevel = -7;
    saved.save();
    GameData data;
    data.load();
    // Neither the area nor the level exists, so reading gives 0 and the rating that follows is
    // dropped without touching the totals.
    EXPECT_EQ(data.getStarsCurrentLevel(), 0);
    data.setStarCurrentLevel(3);
    EXPECT_EQ(data.getTotalStars(), 0);
}

// A save that cannot reach the disk keeps the record saved before whole,
// says so on stderr with the path and the reason, counts as failed (the
// player's notice reads that count) and gives false.
TEST_F(GameDataTest, AFailedSaveKeepsTheOldRecordAndSaysSo) {
    GameData old;
    old._totalPoints = 77;
    ASSERT_TRUE(old.save());
    const std::string before = FileSandbox::contents(mapPath());
    GameData changed;
    changed._totalPoints = 88;

    fs::create_directory(mapPath() + ".new");  // the temporary cannot be made
    // The count is shared by all records in the process, so the test compares with its value
    // beforehand instead of with zero.
    unsigned long failures = GameData::failedSaves();
    testing::internal::CaptureStderr();
    EXPECT_FALSE(changed.save());
    std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("E/save: the progress could not be saved to " + mapPath() + ": "), std::string::npos) << said;
    EXPECT_EQ(GameData::failedSaves(), failures + 1);
    EXPECT_TRUE(FileSandbox::contents(mapPath()) == before);
    // The folder must go, or the second half would stop at the temporary again and not reach the
    // step that replaces the record.
    fs::remove(mapPath() + ".new");

    fs::remove(mapPath());
    fs::create_directory(mapPath());  // the record's name is a folder
    testing::internal::CaptureStderr();
    // This time the temporary can be written, but a file cannot take the place of a folder. The
    // failed save also has to clear its temporary away, which is checked below.
    EXPECT_FALSE(changed.save());
    said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("Is a directory"), std::string::npos) << said;
    EXPECT_TRUE(fs::is_directory(mapPath()));
    EXPECT_FALSE(fs::exists(mapPath() + ".new"));
    EXPECT_EQ(GameData::failedSaves(), failures + 2);
}

// The writable folder named by a regular file: nothing can be saved in it,
// and the file stays as it was.
TEST_F(GameDataTest, ASaveIntoAFileInsteadOfAFolderFails) {
    const std::string file = sandbox.writable() + "not-a-folder";
    writeFile(file, "mine");
    engine::FileUtils::getInstance()->setWritablePath(file);
    testing::internal::CaptureStderr();
    const bool saved = GameData().save();
    const std::string said = testing::internal::GetCapturedStderr();
    // The path is set back before the checks because the file manager is shared and outlives this
    // test.
    engine::FileUtils::getInstance()->setWritablePath(sandbox.writable());
    EXPECT_FALSE(saved);
    EXPECT_NE(said.find("Not a directory"), std::string::npos) << said;
    EXPECT_EQ(FileSandbox::contents(file), "mine");
}

TEST_F(GameDataTest, ALeftoverTemporaryRecordIsIgnored) {
    // Had these 100 bytes been read, they would have changed the record; with no "map" in place,
    // load() leaves it as a new one.
    writeFile(mapPath() + ".new", std::string(100, '\x7f'));
    GameData data;
    data.load();
    EXPECT_EQ(bytesOf(data), bytesOf(GameData()));
}

}  // namespace
