#pragma once

#include "frw/callback/listener.h"
#include "frw/core/scene.h"
#include "frw/math/path.h"
#include "frw/message/listener.h"
#include "game/LevelsManager.h"
#include "game/scenes/PopupPoints.h"

#include <cstdint>

namespace frw {
namespace message {
class manager;
}  // namespace message
namespace snd {
class manager;
}  // namespace snd
namespace res {
class manager;
class managerBatch;
class quad;
class sprite;
namespace gui {
class menu;
class menuext;
}  // namespace gui
}  // namespace res
}  // namespace frw

class BonusEffect;
class ChangeLevel;
class GameGui;
class GameGuiPopup;
class ScenePause;
class buttonContinue;
class buttonEsci;
class buttonPostOnFacebook;
class cTumboBall;
class cTumboBallsManager;
class cTumboPlayer;
class cTumboWall;

// The scene in which one level is played: the level the progress record
// names as current is built on the play field, the curtain opens, the balls
// make their entrance, "ready, go", then play against the clock until the
// board is cleared (result screen), the time runs out or the balls reach the
// hole (game-over scene). Balls, bonuses, the player and the buttons talk to
// it through "GAMESCENE" messages.
class SceneGame : public frw::core::scene, public frw::message::listener, public frw::callback::listener {
public:
    // The level flow; message 1 is ignored from kStateCompleted on.
    enum State : int32_t {
        kStateFinished = 0,
        kStateLoad = 1,
        kStateBuilt = 2,
        kStateCurtain = 3,
        kStateFirstBall = 4,
        kStateEntrance = 5,
        kStateReady = 6,
        kStateWaitBall = 7,
        kStatePlaying = 8,
        kStatePaused = 9,
        kStateResuming = 10,
        kStateCompleted = 11,
        kStateTimeOver = 12,
        kStateGameOver = 13,
        kStateToGameOver = 14,
        kStateRestart = 15,
        kStateResultOpening = 16,
        kStateResult = 17,
        kStateToLevels = 20,
        kStateToMenu = 21,
        kStateLevelUnreadable = 22,
    };

    // The channel the scene listens on.
    static constexpr const char* kChannel = "GAMESCENE";

    // The ids this scene handles on "GAMESCENE" besides the pause buttons' (PauseMessage).
    enum Message : unsigned {
        kMessageNextBall = 1,
        kMessageBallUsedUp = 2,
        kMessagePoints = 5,
        kMessageLevelEnd = 7,
        kMessagePause = 9,
        kMessagePost = 18,
        kMessageContinue = 19,
        kMessageQuit = 20,
        kMessageExtraTime = 25,
    };

    // Members cleared, both class-wide flags false; installs the game's
    // contact filter in the physics world.
    explicit SceneGame(const char* name);
    // The registry's create function for "SceneGame".
    static frw::core::scene* createit_();

    // Builds the layers, menus, walls, curtain, GUI and pause screen; state kStateLoad, not running.
    void initialize() override;
    void transitionStart() override {}
    // Creates the player, takes the achievements overlay, starts one of the three game tunes, runs.
    void transitionFinish() override;
    // One frame of the level; nothing until transitionFinish has run.
    void update(float dt) override;
    // Releases everything initialize and the flow made; clears both class-wide flags.
    void finalize() override;

    // "GAMESCENE"; the parameter block may be empty but is never null.
    void onMessage(unsigned id, frw::message::parameters* p) override;
    // The application pausing or an advertisement covering the game pauses a level in play.
    void onCallback(frw::callback::manager* source) override;

    // The back key: pauses a level in play; paused, it takes the leave question
    // back, else resumes. False (nothing done) in any other state.
    bool back();

    // Stores the level record of (area, level); 1 when both are inside the level project, else 0 (none stored).
    int loadLevel(int area, int level);
    // Sets the clock and puts the stored level's balls on the board; false (and
    // nothing set) when no level is stored, it was cut short or none of its balls could be placed.
    bool createLevel();

    // The game is paused: physics does not advance, the balls and the controller wait.
    static bool pause;
    // The level has ended in completion or time-out: physics does not advance.
    static bool disableball;

    bool _running;
    int32_t _state;
    frw::res::sprite* _background;
    LevelsManager::Level* _level;
    int32_t _area;
    int32_t _levelIndex;
    frw::res::manager* _backgroundLayer;
    frw::res::manager* _spriteLayer;
    frw::res::managerBatch* _items;
    frw::res::manager* _guiLayer;
    frw::res::manager* _pauseShadeLayer;
    frw::res::manager* _changeLevelLayer;
    frw::res::manager* _resultShadeLayer;
    frw::res::gui::menu* _pauseMenu;
    frw::res::gui::menu* _guiMenu;
    frw::res::quad* _pauseShade;
    cTumboBallsManager* _balls;
    cTumboPlayer* _player;
    cTumboBall* _currentBall;
    cTumboBall* _nextBall;
    BonusEffect* _bonusEffect;
    // In the order of creation: top, bottom, left (between them), right.
    cTumboWall* _wallA;
    cTumboWall* _wallB;
    cTumboWall* _wallC;
    cTumboWall* _wallD;
    GameGui* _gui;
    PopupPoints _points;
    ChangeLevel* _changeLevel;
    ScenePause* _pauseScreen;
    GameGuiPopup* _popup;
    buttonPostOnFacebook* _postButton;
    buttonContinue* _continueButton;
    buttonEsci* _quitButton;
    frw::res::gui::menuext* _resultMenu;
    frw::res::quad* _resultShade;
    // 0 to 1 over the first half second of the result screen.
    frw::math::path<float> _resultFade;
    // Seconds between the end of the entrance and "ready".
    float _readyDelay;

private:
    static frw::message::manager* bus();
    static frw::snd::manager* sounds();
    // A shade's opacity at `progress` (0 to 1) of its fade.
    static uint8_t shadeOpacity(float progress);

    void step(float dt, bool& updatePopup);
    // The level's set-up: the set picture and the balls on the board (kStateLoad),
    // then the GUI and the pause screen pushed over them (kStateBuilt).
    void buildLevel();
    void openLevel();
    // The result: the curtain closed, the play field goes and the buttons come;
    // then the shade fades in.
    void openResult();
    void fadeInResult(float dt);
    void play(float dt);
    void nextBall(frw::message::parameters* p);
    void levelEnd();
    void pauseLevel();
    void answerPauseButton(unsigned id);
    void useUpBall();
    void endPlay();
    void showPopup(GameGuiPopup* popup);
    void leaveToLevels();
    void postResult();
    void enableWalls();
    void disableWalls();
    void stopGameSounds();
    void stopMusic();
    void releaseMenu(frw::res::gui::menu*& menu);
};
