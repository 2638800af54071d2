#include "game/scenes/TextContrast.h"

#include "frw/res/font.h"
#include "game/scenes/GameGui.h"
#include "game/scenes/SceneFixture.h"
#include "game/scenes/SceneGame.h"

#include <gtest/gtest.h>

namespace {

// The measure of `make screens` on a level at a phone's size: the top bar's
// figures read, and one given the board's own green does not.
class TextContrastTest : public scenetest::SceneFixture {
protected:
    TextContrastTest() {
        _windowWidth = 640;
        _windowHeight = 960;
    }
    std::vector<scenetest::LowContrastText> measure() {
        return scenetest::TextContrast(runner().getRenderer(), _windowWidth, _windowHeight).check();
    }
};

TEST_F(TextContrastTest, NamesTheTextThatMeltsIntoWhatIsBehindIt) {
    enter("SceneGame");
    SceneGame* game = current<SceneGame>();
    ASSERT_NE(game, nullptr);
    runUntil([&] { return game->_state == SceneGame::kStatePlaying; });
    for (const scenetest::LowContrastText& text : measure()) ADD_FAILURE() << text.describe();

    // The score's colour is its outline's: nothing sets the letters apart.
    game->_gui->_scoreLabel->setColor(engine::Color3B(16, 6, 22));
    const std::vector<scenetest::LowContrastText> found = measure();
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].text.substr(0, 3), "000");
    EXPECT_LT(found[0].ratio, 1.5);
    EXPECT_LT(found[0].top, 40.0f) << "named where it is: the top bar";
}

}  // namespace
