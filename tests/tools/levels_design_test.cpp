// The design rules of the game's own levels, checked on the compiled project
// the game reads: what a player meets at the start of each of the 96 levels.

#include "frw/file/manager.h"
#include "game/LevelsManager.h"
#include "game/world/BoardGeometry.h"
#include "levelc/SlotCharacters.h"
#include "support/FileSandbox.h"
#include "support/TestPaths.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

using testsupport::FileSandbox;

constexpr int kAreas = 8;
constexpr int kLevelsPerArea = 12;
// A flick takes well over a second from the centre to the board, so a
// three-star finish (within the first quarter of the clock) needs at least
// a second per coloured ball even when groups burst and others fall.
constexpr int kClockSecondsPerColouredBall = 4;

bool adjacent(int a, int b) {
    const engine::Point p = BoardGeometry::slotPosition(a);
    const engine::Point q = BoardGeometry::slotPosition(b);
    return std::hypot(p.x - q.x, p.y - q.y) < BoardGeometry::kNeighbourDistance;
}

// The balls of one level: slot to drawing character.
struct Board {
    std::vector<std::pair<int, char>> balls;

    int colouredBalls() const {
        return static_cast<int>(std::count_if(balls.begin(), balls.end(), [](const std::pair<int, char>& ball) {
            return levelc::isColourCharacter(ball.second);
        }));
    }
    std::set<char> colours() const {
        std::set<char> found;
        for (const auto& ball : balls) {
            if (levelc::isColourCharacter(ball.second)) found.insert(ball.second);
        }
        return found;
    }
    // Slots of the balls that no chain of touching balls joins to a ball on the rim.
    std::vector<int> hangingInTheAir() const {
        std::vector<bool> held(balls.size(), false);
        std::vector<size_t> reached;
        for (size_t i = 0; i < balls.size(); ++i) {
            if (BoardGeometry::isRimSlot(balls[i].first)) {
                held[i] = true;
                reached.push_back(i);
            }
        }
        while (!reached.empty()) {
            const size_t from = reached.back();
            reached.pop_back();
            for (size_t i = 0; i < balls.size(); ++i) {
                if (!held[i] && adjacent(balls[from].first, balls[i].first)) {
                    held[i] = true;
                    reached.push_back(i);
                }
            }
        }
        std::vector<int> loose;
        for (size_t i = 0; i < balls.size(); ++i) {
            if (!held[i]) loose.push_back(balls[i].first);
        }
        return loose;
    }
};

class LevelsDesignTest : public ::testing::Test {
protected:
    void SetUp() override {
        const std::string bytes = FileSandbox::contents(testsupport::packageDir() + "/levels.tumboproj");
        frw::file::StreamFile* stream = sandbox.manager()->openMemory(bytes.data(), static_cast<int>(bytes.size()));
        project = std::make_unique<LevelsManager>(stream);
        sandbox.manager()->close(stream);
    }

    // The level's balls; every kind unknown to the game, slot off the board
    // or slot taken twice is added to faults.
    static Board boardOf(const LevelsManager::Level& level, std::vector<std::string>& faults) {
        Board board;
        std::set<int> taken;
        for (const LevelsManager::Item* item : level._items) {
            const char c = levelc::characterForKey(item->_name);
            if (c == 0) faults.push_back(std::string(level._name) + ": unknown ball kind \"" + item->_name + "\"");
            if (item->_slot < 0 || item->_slot >= BoardGeometry::kSlotCount || !taken.insert(item->_slot).second) {
                faults.push_back(std::string(level._name) + ": slot " + std::to_string(item->_slot) +
                                 " is off the board or taken twice");
                continue;
            }
            if (c != 0) board.balls.emplace_back(item->_slot, c);
        }
        return board;
    }

    FileSandbox sandbox;
    std::unique_ptr<LevelsManager> project;
};

TEST_F(LevelsDesignTest, TheProjectHoldsEightAreasOfTwelveLevels) {
    ASSERT_TRUE(project->complete());
    ASSERT_EQ(project->_areas.size(), static_cast<size_t>(kAreas));
    for (const LevelsManager::Area* area : project->_areas) {
        EXPECT_EQ(area->_levels.size(), static_cast<size_t>(kLevelsPerArea)) << area->_name;
        EXPECT_NE(area->_text[0], '\0') << area->_name << " has no area text";
    }
}

TEST_F(LevelsDesignTest, EveryLevelStartsPlayable) {
    std::vector<std::string> faults;
    for (const LevelsManager::Area* area : project->_areas) {
        for (const LevelsManager::Level* level : area->_levels) {
            const std::string name = level->_name;
            const Board board = boardOf(*level, faults);
            if (board.colouredBalls() == 0) faults.push_back(name + ": no coloured ball, so the player gets none");
            for (const auto& ball : board.balls) {
                if (BoardGeometry::startsInDanger(ball.first)) {
                    faults.push_back(name + ": the ball at slot " + std::to_string(ball.first) +
                                     " lies within 100 of the centre");
                }
            }
            for (int slot : board.hangingInTheAir()) {
                faults.push_back(name + ": the ball at slot " + std::to_string(slot) + " hangs in the air");
            }
            if (level->_time < kClockSecondsPerColouredBall * board.colouredBalls()) {
                faults.push_back(name + ": a clock of " + std::to_string(level->_time) + " s is too short for " +
                                 std::to_string(board.colouredBalls()) + " coloured balls");
            }
        }
    }
    EXPECT_EQ(faults, std::vector<std::string>{});
}

// Area 1 teaches with three or four colours; no area takes colours away
// again; each area ends on its fullest board.
TEST_F(LevelsDesignTest, TheCurveRisesFromAreaToArea) {
    ASSERT_EQ(project->_areas.size(), static_cast<size_t>(kAreas));
    std::vector<std::string> faults;
    size_t previousColours = 0;
    for (const LevelsManager::Area* area : project->_areas) {
        std::set<char> colours;
        int fullest = 0;
        int last = 0;
        for (const LevelsManager::Level* level : area->_levels) {
            const Board board = boardOf(*level, faults);
            const std::set<char> used = board.colours();
            colours.insert(used.begin(), used.end());
            last = static_cast<int>(board.balls.size());
            fullest = std::max(fullest, last);
        }
        if (colours.size() < previousColours) faults.push_back(std::string(area->_name) + " has fewer colours");
        if (last < fullest) faults.push_back(std::string(area->_name) + ": its last level is not its fullest board");
        previousColours = colours.size();
        if (area == project->_areas.front() && (colours.size() < 3 || colours.size() > 4)) {
            faults.push_back("Area 1 uses " + std::to_string(colours.size()) + " colours");
        }
    }
    EXPECT_EQ(faults, std::vector<std::string>{});
}

}  // namespace
