/*
 * Feeds hand-built level projects to LevelsManager and compares the tree it reads. Project writes
 * the binary format and notes where records end, place puts the bytes into the sandboxed package,
 * and describe turns the resulting tree into one line of text. The main rule under test is that
 * damaged input costs only what follows the damage: whole records before it stay, a level that
 * lost items is marked, and complete() turns false.
 */
#include "game/LevelsManager.h"
#include "support/FileSandbox.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

using testsupport::FileSandbox;
using testsupport::writeFile;

// Little-endian project bytes, noting where each record ends.
struct Project {
    std::string bytes;
    std::vector<size_t> ends;  // end offset of every area, level and item record

    Project& word(uint32_t v) {
        // The lowest byte goes first: 258, which is 0x0102, becomes 02 01 00 00.
        for (int i = 0; i < 4; ++i) bytes += static_cast<char>(v >> (8 * i));
        return *this;
    }
    // The header is 8 bytes and is not a record, so it adds no end offset.
    Project& header(uint32_t version, uint32_t areas) { return word(version).word(areas); }
    // An area record ends after its text. Its levels follow as records of their own, and the count
    // given here isn't checked against them, which lets a test announce more levels than it
    // writes.
    Project& area(uint32_t levels, const std::string& text) {
        word(levels).word(static_cast<uint32_t>(text.size()));
        bytes += text;
        return end();
    }
    Project& level(uint32_t items, uint32_t time) { return word(items).word(time).end(); }
    // Length, name without a terminating zero, then slot: "sfera_rossa" takes 4 + 11 + 4 = 19
    // bytes.
    Project& item(const std::string& name, uint32_t slot) {
        word(static_cast<uint32_t>(name.size()));
        bytes += name;
        return word(slot).end();
    }
    Project& end() {
        ends.push_back(bytes.size());
        return *this;
    }
};

// The tree as one line: Area k 'text' { level: time (item@slot ...) ... }.
std::string describe(const LevelsManager& project) {
    std::string out;
    for (const LevelsManager::Area* area : project._areas) {
        out += std::string(area->_name) + " '" + area->_text + "' {";
        for (const LevelsManager::Level* level : area->_levels) {
            out += " " + std::string(level->_name) + ": " + std::to_string(level->_time) + " (";
            for (const LevelsManager::Item* item : level->_items) {
                out += std::string(item->_name) + "@" + std::to_string(item->_slot) + " ";
            }
            // The mark comes from the level's own _whole flag, so a level that lost items can be
            // told from one that has few.
            out += level->_whole ? ")" : ") cut";
        }
        out += " } ";
    }
    return out;
}

// The records of a file read whole: areas, levels and items together.
size_t recordCount(const LevelsManager& project) {
    size_t count = 0;
    for (const LevelsManager::Area* area : project._areas) {
        ++count;
        // The 1 stands for the level itself, so the sum can be compared with the number of end
        // offsets in a Project.
        for (const LevelsManager::Level* level : area->_levels) count += 1 + level->_items.size();
    }
    return count;
}

class LevelsManagerTest : public ::testing::Test {
protected:
    void place(const std::string& bytes) { writeFile(sandbox.package() + "levels.tumboproj", bytes); }

    FileSandbox sandbox;
};

TEST_F(LevelsManagerTest, ReadsAreasLevelsAndItemsNamedByPosition) {
    Project p;
    p.header(2, 3);
    // Calls follow file order: a level belongs to the area before it and an item to the level
    // before it. Names are not in the file but come from the position, so the second level here is
    // "Area 1.2".
    p.area(2, "Meadow").level(2, 90).item("sfera_rossa", 3).item("bonus_cuore", 110).level(0, 30);
    p.area(0, "Quiet");
    p.area(2, "").level(1, 45).item("sfera_blue", 0).level(0, 20);
    place(p.bytes);

    const LevelsManager project("levels.tumboproj");
    EXPECT_TRUE(project.complete());
    EXPECT_EQ(describe(project),
              "Area 1 'Meadow' { Area 1.1: 90 (sfera_rossa@3 bonus_cuore@110 ) Area 1.2: 30 () } "
              "Area 2 'Quiet' { } "
              "Area 3 '' { Area 3.1: 45 (sfera_blue@0 ) Area 3.2: 20 () } ");
}

TEST_F(LevelsManagerTest, MalformedProjectsKeepWhatWasReadWhole) {
    struct Case {
        const char* what;
        Project project;
        // Null skips the comparison of the tree and checks only complete(), for the cases whose
        // text would be very long.
        const char* expected;
        bool complete;
    };
    const std::string longText(255, 't');
    const std::string longName(63, 'n');
    // The length cases come in pairs, the longest accepted and one byte more. A text of 256 drops
    // its area, a name of 64 drops its item and leaves the level cut. Counts are signed, so
    // 0xffffffff is -1 and means no levels, and that file is complete. Counts that are too high
    // keep what is there. Bytes after the last record leave the tree intact but make the file
    // incomplete.
    const Case cases[] = {
        {"no areas", Project().header(2, 0), "", true},
        {"unknown version", Project().header(3, 1).area(0, "x"), "", false},
        {"text of 255", Project().header(2, 1).area(0, longText), nullptr, true},
        {"text of 256", Project().header(2, 2).area(0, "a").area(0, longText + "t"), "Area 1 'a' { } ", false},
        {"name of 63", Project().header(2, 1).area(1, "a").level(1, 5).item(longName, 1), nullptr, true},
        {"name of 64", Project().header(2, 1).area(1, "a").level(2, 5).item("sfera_nera", 1).item(longName + "n", 2),
         "Area 1 'a' { Area 1.1: 5 (sfera_nera@1 ) cut } ", false},
        {"area count past the end", Project().header(2, 1000).area(0, "a"), "Area 1 'a' { } ", false},
        {"level count past the end", Project().header(2, 1).area(7, "a").level(0, 9), "Area 1 'a' { Area 1.1: 9 () } ",
         false},
        {"item count past the end", Project().header(2, 1).area(1, "a").level(0x7fffffff, 9).item("sfera_blue", 4),
         "Area 1 'a' { Area 1.1: 9 (sfera_blue@4 ) cut } ", false},
        {"negative counts mean none", Project().header(2, 1).area(0xffffffff, "a"), "Area 1 'a' { } ", true},
        {"trailing bytes", Project().header(2, 1).area(0, "a").word(0), "Area 1 'a' { } ", false},
    };
    for (const Case& c : cases) {
        place(c.project.bytes);
        const LevelsManager project("levels.tumboproj");
        if (c.expected) {
            EXPECT_EQ(describe(project), c.expected) << c.what;
        }
        EXPECT_EQ(project.complete(), c.complete) << c.what;
    }
}

TEST_F(LevelsManagerTest, ATruncatedFileKeepsEveryRecordBeforeTheCut) {
    Project p;
    p.header(2, 2);
    p.area(2, "first").level(2, 90).item("sfera_rossa", 3).item("bonus_cuore", 4).level(0, 30);
    p.area(1, "").level(1, 45).item("sfera_blue", 100);

    // Runs up to and including the full size, so the last pass reads the untouched file and is the
    // only one that may be complete.
    for (size_t cut = 0; cut <= p.bytes.size(); ++cut) {
        place(p.bytes.substr(0, cut));
        const LevelsManager project("levels.tumboproj");
        size_t whole = 0;
        // A record counts once its last byte is inside the cut. The first area ends at 8 + 8 + 5 =
        // 21, so a cut at 20 gives none and a cut at 21 gives one.
        for (size_t end : p.ends) whole += end <= cut ? 1 : 0;
        EXPECT_EQ(recordCount(project), cut < 8 ? 0 : whole) << "cut at " << cut;
        // A level whose header was read but not all of its items is marked cut:
        // level 1.1 (records 1 to 3) and level 2.1 (records 6 and 7).
        const bool cutLevel = (cut >= p.ends[1] && cut < p.ends[3]) || (cut >= p.ends[6] && cut < p.ends[7]);
        // Level 1.1 has its header at byte 29 and its second item at byte 67, so cuts from 29 to
        // 66 mark it. A cut between levels marks nothing, although the file is incomplete.
        EXPECT_EQ(describe(project).find(") cut") != std::string::npos, cutLevel) << "cut at " << cut;
        EXPECT_EQ(project.complete(), cut == p.bytes.size()) << "cut at " << cut;
    }
}

TEST_F(LevelsManagerTest, AMissingFileGivesNoAreas) {
    // Nothing was placed in the sandbox, so the constructor finds no file and must still give a
    // usable, empty object.
    const LevelsManager project("levels.tumboproj");
    EXPECT_TRUE(project._areas.empty());
    EXPECT_FALSE(project.complete());
}

}  // namespace
