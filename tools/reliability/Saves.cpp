/*
 * Writes a set of save files whose contents follow from one counter, and checks that what is read
 * back is whole. The save loop runs until its process is killed; the check runs later over the
 * same folder, takes the counter out of a file and recomputes the rest of that file from it. Files
 * are judged one by one, so after a kill they may hold different counters, and an absent file
 * passes. Writer and check must agree on the patterns, so a change to one has to be made in the
 * other.
 */
#include "Probes.h"
#include "engine/platform/FileUtils.h"
#include "frw/file/AtomicFile.h"
#include "frw/file/StreamFile.h"
#include "frw/file/manager.h"
#include "game/AchievementsFiles.h"
#include "game/GameData.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace reliability {

namespace {

// The stars the save of counter value n gives a level: every record says
// which save it came from, all over, so that a torn one shows.
int starsOf(int n, int area, int level) { return (n + area * GameData::kLevels + level) % 4; }

// Counter 7 gives id7 and id8, two neighbours, so that a list mixed from two saves does not match.
std::vector<std::string> idsOf(int n) { return {"id" + std::to_string(n), "id" + std::to_string(n + 1)}; }

void startFiles(const std::string& data) {
    std::filesystem::create_directories(data);
    engine::FileUtils::getInstance()->setWritablePath(std::filesystem::absolute(data).string() + "/");
    // The save loop opens its "finish" marker through this manager, so it has to exist before the
    // first save.
    if (!frw::file::manager::getInstance()) frw::file::manager::initialize();
}

// An empty file is present with no bytes, while a missing one is not present. The checks skip only
// the missing one; an empty file still has to pass as a record.
std::vector<unsigned char> contents(const std::string& path, bool& present) {
    std::ifstream in(path, std::ios::binary);
    present = static_cast<bool>(in);
    return std::vector<unsigned char>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace

int runSaveLoop(const std::string& data) {
    startFiles(data);
    const std::string dir = engine::FileUtils::getInstance()->getWritablePath();
    frw::file::manager* files = frw::file::manager::getInstance();
    for (int n = 1;; ++n) {
        GameData record;
        // The points carry the counter itself, from which the check recomputes the stars.
        record._totalPoints = n;
        for (int area = 0; area < GameData::kAreas; ++area) {
            for (int level = 0; level < GameData::kLevels; ++level) {
                record.getInfoArea(area)->_stars[level] = static_cast<unsigned char>(starsOf(n, area, level));
            }
        }
        record.save();
        int32_t shown[AchievementsFiles::kValues];
        int32_t progress[AchievementsFiles::kValues];
        for (int k = 0; k < AchievementsFiles::kValues; ++k) {
            // The flags are the low bits of the counter and the progress values count up from it:
            // n = 5 gives flags 1, 0, 1 and progress 5, 6, 7 for k = 0, 1, 2.
            shown[k] = (n >> k) & 1;
            progress[k] = n + k;
        }
        const std::vector<unsigned char> state = AchievementsFiles::formatState(shown, progress);
        frw::file::writeAtomically(dir + "achievements", state.data(), state.size());
        const std::vector<unsigned char> score = AchievementsFiles::formatPendingScore(n);
        frw::file::writeAtomically(dir + "leaderboardsafe", score.data(), score.size());
        const std::vector<unsigned char> ids = AchievementsFiles::formatRefusedIds(idsOf(n));
        frw::file::writeAtomically(dir + "achievemetssafe", ids.data(), ids.size());
        frw::file::StreamFile* mark = files->open("finish", "wb", nullptr, 16384);
        // The marker is the same byte in each save, so it tells that it is whole but not which
        // save it came from.
        mark->write_byte(1);
        files->close(mark);
        // Tells the campaign that every file has been saved once: kills from now on fall among saves.
        if (n == 1) {
            std::printf("saving\n");
            // Stdout is buffered when it goes to a pipe, and this loop never exits normally to
            // flush it; without this the reader would wait for the line in vain.
            std::fflush(stdout);
        }
    }
}

int checkSaves(const std::string& data) {
    startFiles(data);
    const std::string dir = engine::FileUtils::getInstance()->getWritablePath();
    bool whole = true;
    bool present = false;

    contents(dir + "map", present);
    if (present) {
        GameData record;
        record.load();
        const int n = record.getTotalPoints();
        // The save loop counts from 1, so zero points mean a record that was reset, and its stars
        // need no look.
        bool consistent = n > 0;
        for (int area = 0; area < GameData::kAreas && consistent; ++area) {
            for (int level = 0; level < GameData::kLevels; ++level) {
                consistent = consistent && record.getInfoArea(area)->_stars[level] == starsOf(n, area, level);
            }
        }
        std::printf("map: %d%s\n", n, consistent ? "" : " torn");
        whole = whole && consistent;
    }

    const std::vector<unsigned char> state = contents(dir + "achievements", present);
    if (present) {
        int32_t shown[AchievementsFiles::kValues] = {};
        int32_t progress[AchievementsFiles::kValues] = {};
        bool consistent = AchievementsFiles::parseState(state.data(), state.size(), shown, progress);
        for (int k = 0; k < AchievementsFiles::kValues && consistent; ++k) {
            // The first progress value stands for the counter. If it is 6, progress[2] must be 8
            // and shown[2] must be 1, which is bit 2 of 6.
            consistent = progress[k] == progress[0] + k && shown[k] == ((progress[0] >> k) & 1);
        }
        std::printf("achievements: %d%s\n", progress[0], consistent ? "" : " torn");
        whole = whole && consistent;
    }

    const std::vector<unsigned char> score = contents(dir + "leaderboardsafe", present);
    if (present) {
        const int32_t n = AchievementsFiles::parsePendingScore(score.data(), score.size());
        std::printf("score: %d%s\n", n, n > 0 ? "" : " torn");
        whole = whole && n > 0;
    }

    const std::vector<unsigned char> ids = contents(dir + "achievemetssafe", present);
    if (present) {
        const std::vector<std::string> got = AchievementsFiles::parseRefusedIds(ids.data(), ids.size());
        const int n = got.size() == 2 ? std::atoi(got[0].c_str() + 2) : 0;
        // Rebuilding the pair from the counter tests both ids in full: id7 followed by id9 fails,
        // as does a list of any length but two, which leaves n at 0.
        const bool consistent = n > 0 && got == idsOf(n);
        std::printf("ids: %d%s\n", n, consistent ? "" : " torn");
        whole = whole && consistent;
    }

    const std::vector<unsigned char> finish = contents(dir + "finish", present);
    if (present) {
        const bool consistent = finish.size() == 1 && finish[0] == 1;
        std::printf("finish: %s\n", consistent ? "1" : "torn");
        whole = whole && consistent;
    }
    return whole ? 0 : 5;
}

}  // namespace reliability
