/*
 * Checks the conversion between the text form of level areas and the binary project the game
 * reads, in both directions. The first four tests start from one canonical text: they parse it,
 * encode it and read it back through LevelsManager, or change a spot and compare the exact
 * message. The fixture's sandbox supplies the file manager that opens encoded bytes as a stream.
 * The last test runs the same parser and encoder over the source tree's levels and compares the
 * result with the packaged project.
 */
#include "frw/file/manager.h"
#include "game/LevelsManager.h"
#include "levelc/AreaText.h"
#include "levelc/ProjectFile.h"
#include "support/FileSandbox.h"
#include "support/TestPaths.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using testsupport::FileSandbox;

// A canonical area: every character of the format, two levels.
const std::string kCanonical =
    "Test area\n"
    "\n"
    "time 75\n"
    "K B G P R W Y M S\n"
    " k b g p r t w y\n"
    ". . . . . . . . .\n"
    " . . . . . . . .\n"
    ". . . . . . . . .\n"
    " . . . . . . . .\n"
    "R . . . . . . . B\n"
    " . . . . . . . .\n"
    ". . . . . . . . .\n"
    " . . . . . . . .\n"
    ". . . . . . . . .\n"
    " . . . . . . . .\n"
    ". . . . . . . . G\n"
    "\n"
    "time 5\n"
    ". . . . . . . . .\n"
    " . . . . . . . .\n"
    ". . . . . . . . .\n"
    " . . . . . . . .\n"
    ". . . . . . . . .\n"
    " . . . . . . . .\n"
    ". . . . . . . . .\n"
    " . . . . . . . .\n"
    ". . . . . . . . .\n"
    " . . . . . . . .\n"
    ". . . . . . . . .\n"
    " . . . . . . . .\n"
    "Y . . . . . . . .\n";

// GoogleTest builds a new fixture for each test, so every test gets its own sandbox folders.
class LevelcTest : public ::testing::Test {
protected:
    // Text -> project bytes -> the game's reader -> text.
    std::string roundTrip(const std::vector<levelc::SourceArea>& areas, std::vector<std::string>& problems) {
        // Kept in a named local because openMemory receives a bare pointer, which has to stay
        // valid while the stream is read.
        const std::string bytes = levelc::encodeProject(areas);
        frw::file::StreamFile* stream = sandbox.manager()->openMemory(bytes.data(), static_cast<int>(bytes.size()));
        const LevelsManager project(stream);
        // The stream is closed before the project is examined, so this relies on the LevelsManager
        // constructor having read everything it needs.
        sandbox.manager()->close(stream);
        // EXPECT is used because the ASSERT macros return without a value and do not compile in a
        // function that returns a string.
        EXPECT_TRUE(project.complete());
        std::vector<levelc::SourceArea> back;
        levelc::decodeProject(project, back, problems);
        std::string text;
        for (const levelc::SourceArea& area : back) text += levelc::formatArea(area);
        return text;
    }
    std::vector<std::string> check(const std::string& text) {
        std::vector<std::string> errors;
        levelc::SourceArea area;
        const bool passed = levelc::parseArea("a.txt", text, area, errors);
        // The parser must return true exactly when it added no error; the tests that print
        // errors.front() on failure depend on this.
        EXPECT_EQ(passed, errors.empty());
        return errors;
    }

    FileSandbox sandbox;
};

TEST_F(LevelcTest, TextToProjectToTextIsIdentical) {
    levelc::SourceArea area;
    std::vector<std::string> errors, problems;
    ASSERT_TRUE(levelc::parseArea("a.txt", kCanonical, area, errors)) << errors.front();
    // The second area has no levels, so its text is its title line alone. This covers an area
    // without levels and the order of several areas.
    EXPECT_EQ(roundTrip({area, levelc::SourceArea{"Empty", {}}}, problems), kCanonical + "Empty\n");
    EXPECT_TRUE(problems.empty());
}

TEST_F(LevelcTest, SpacingCommentsAndLineEndsAreFreeInTheSource) {
    std::string loose = kCanonical;
    // Adds a comment line and a line of nothing but spaces ahead of the first level.
    loose.insert(loose.find("time 75"), "# a comment\n   \n");
    // The 17 characters are nine letters and the eight spaces between them; the new row has no
    // inner spaces but two trailing ones.
    loose.replace(loose.find("K B G P R W Y M S"), 17, "KBGPRWYMS  ");
    loose.replace(loose.find(" k b g p r t w y"), 16, "\tkbgprtwy");
    std::string crlf;
    // Every line end becomes CR LF, on top of the loosened spacing.
    for (char c : loose) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);

    levelc::SourceArea canonical, relaxed;
    std::vector<std::string> errors;
    ASSERT_TRUE(levelc::parseArea("a.txt", kCanonical, canonical, errors));
    ASSERT_TRUE(levelc::parseArea("b.txt", crlf, relaxed, errors)) << errors.front();
    EXPECT_EQ(levelc::formatArea(relaxed), levelc::formatArea(canonical));
    // Equal bytes show that none of the loose spacing reaches the project.
    EXPECT_EQ(levelc::encodeProject({relaxed}), levelc::encodeProject({canonical}));
}

TEST_F(LevelcTest, CheckRefusesBrokenLevelsNamingFileLevelAndRow) {
    struct Case {
        const char* what;
        std::string from, to;  // replaces the first `from` of the canonical text
        std::string expected;  // the one fault reported
    };
    const Case cases[] = {
        {"unknown character", " . . . . . . . .\nR", " . . . X . . . .\nR",
         "a.txt:9: level 1, row 6: unknown character 'X'"},
        {"row too long", "R . . . . . . . B", "R . . . . . . . B B",
         "a.txt:10: level 1, row 7: has 10 slots; this row needs 9"},
        {"row too short", " k b g p r t w y", " k b g p r t w",
         "a.txt:5: level 1, row 2: has 7 slots; this row needs 8"},
        {"no coloured ball", "Y . . . . . . . .", "y . . . . . . . .",
         "a.txt:18: level 2: no plain coloured ball (K, B, G, P, R, W or Y), so the player gets no ball"},
        {"ball in the danger zone", "R . . . . . . . B", "R . . . B . . . B",
         "a.txt:10: level 1, row 7: the ball in column 5 lies in the danger zone around the hole"},
        {"ball on the danger zone's edge", "R . . . . . . . B", "R B . . . . . . B",
         "a.txt:10: level 1, row 7: the ball in column 2 lies in the danger zone around the hole"},
        {"no clock", "time 75", "time 0", "a.txt:3: level 1: the time is not a whole number of seconds above 0"},
        {"stray line", "\ntime 5", "\nstray words\nmore\n\ntime 5",
         "a.txt:18: expected \"time SECONDS\" to start level 2"},
        {"too few rows", "Y . . . . . . . .\n", "", "a.txt:30: level 2: the file ends after 12 rows; a level has 13"},
        {"area text too long", "Test area", std::string(256, 'a'),
         "a.txt:1: the area text has 256 characters; at most 255 fit"},
    };
    for (const Case& c : cases) {
        std::string text = kCanonical;
        // Without this check, a `from` that is not found would make replace() throw
        // std::out_of_range on npos instead of naming the case.
        ASSERT_NE(text.find(c.from), std::string::npos) << c.what;
        text.replace(text.find(c.from), c.from.size(), c.to);
        // Comparing the whole list also fails when one mistake sets off further messages.
        EXPECT_EQ(check(text), std::vector<std::string>{c.expected}) << c.what;
    }
    EXPECT_EQ(check(""), std::vector<std::string>{"a.txt:1: the file is empty; its first line is the area text"});
}

TEST_F(LevelcTest, DumpNamesWhatAPictureCannotShow) {
    levelc::SourceArea area;
    std::vector<std::string> errors;
    ASSERT_TRUE(levelc::parseArea("a.txt", kCanonical, area, errors));
    std::string bytes = levelc::encodeProject({area});
    // The second level's one item: "sfera_gialla" at slot 102. Rename it and move it off the board.
    const size_t name = bytes.rfind("sfera_gialla");
    // The new name is also 12 characters long, so the bytes after it keep their places.
    bytes.replace(name, 12, "sfera_giallo");
    // The byte right after the name sets the slot. Seven rows of 9 and six of 8 make 111 slots,
    // numbered 0 to 110, so 111 is the first one off the board.
    bytes[name + 12] = 111;

    frw::file::StreamFile* stream = sandbox.manager()->openMemory(bytes.data(), static_cast<int>(bytes.size()));
    const LevelsManager project(stream);
    sandbox.manager()->close(stream);
    std::vector<levelc::SourceArea> back;
    std::vector<std::string> problems;
    EXPECT_FALSE(levelc::decodeProject(project, back, problems));
    // The item has two faults, its name and its slot, but is reported in a single message.
    EXPECT_EQ(problems, std::vector<std::string>{"Area 1.2: unknown ball kind: \"sfera_giallo\" at slot 111 left out"});
}

TEST_F(LevelcTest, TheSourceTreeLevelsPassAndArePackaged) {
    std::vector<levelc::SourceArea> areas;
    std::vector<std::string> errors;
    for (int i = 1; i <= 8; ++i) {
        const std::string path = testsupport::sourceDir() + "/levels/area" + std::to_string(i) + ".txt";
        levelc::SourceArea area;
        // The result can be ignored because errors gathers the faults of all eight files and is
        // checked after the loop.
        levelc::parseArea(path, FileSandbox::contents(path), area, errors);
        areas.push_back(area);
    }
    EXPECT_EQ(errors, std::vector<std::string>{});
    // An unreadable file arrives here as the text "<missing>", so area 1 must also prove that it
    // holds levels.
    EXPECT_FALSE(areas[0].levels.empty());
    // Compared byte for byte, with the areas in numeric order: after a change to a source level
    // that alters the encoding, the package must be compiled again.
    EXPECT_EQ(FileSandbox::contents(testsupport::packageDir() + "/levels.tumboproj"), levelc::encodeProject(areas));
}

}  // namespace
