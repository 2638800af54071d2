/*
 * Builds the game's services in the order they depend on each other, steps them once a frame and
 * takes them down at the end. The file manager comes first because the level project and the saved
 * progress are read through it. The progress record and level project are static and stay alive
 * after the destructor.
 */
#include "game/MyDirector.h"

#include "frw/file/manager.h"
#include "frw/message/manager.h"
#include "frw/platform/platform.h"
#include "frw/snd/manager.h"
#include "frw/text/manager.h"
#include "game/Achievements.h"
#include "game/GameData.h"
#include "game/LevelsManager.h"
#include "game/MyAssets.h"
#include "game/MyScreen.h"
#include "game/SaveNotice.h"
#include "game/scenes/SceneGame.h"
#include "game/world/CollisionManager.h"
#include "game/SoundTable.h"

MyDirector* MyDirector::_instance = nullptr;
GameData* MyDirector::_gameData = nullptr;
LevelsManager* MyDirector::_levelsManager = nullptr;

MyDirector::MyDirector(const char* name, const frw::core::SceneDefinition* scenes)
    : frw::core::director(name, scenes), _assets(nullptr), _screen(nullptr) {
    frw::file::manager::initialize();
    frw::snd::manager::getInstance()->loadSoundSets(gameSoundTable(), kSoundTableSize);
    // The destructor leaves this record alive, so a later director frees it here, and pointers
    // taken earlier from getGameData() then dangle. For the first director it is null and the
    // delete does nothing.
    delete _gameData;
    _gameData = new GameData();
    delete _levelsManager;
    _levelsManager = new LevelsManager("levels.tumboproj");
    // The screen before the asset folder, which reads it, and before any scene enters.
    _screen = new MyScreen();
    _assets = new MyAssets();
    _instance = this;
    frw::text::manager::getInstance()->load(nullptr);
    _gameData->load();
    CollisionManager::Create(0.0f);
    Achievements::create();
    frw::platform::SocialSystem_FacebookAlloc();
}

MyDirector::~MyDirector() {
    frw::platform::SocialSystem_FacebookDealloc();
    SaveNotice::destroy();
    Achievements::destroy();
    CollisionManager::Destroy();
    frw::file::manager::finalize();
    delete _screen;
    _screen = nullptr;
    _instance = nullptr;
    delete _assets;
    _assets = nullptr;
}

void MyDirector::onUpdate(float dt) {
    // Either switch freezes only the collision world; the calls below still receive dt.
    if (!SceneGame::pause && !SceneGame::disableball) {
        if (CollisionManager* world = CollisionManager::getSingleton()) world->update(dt);
    }
    frw::snd::manager::getInstance()->update();
    frw::message::manager::getInstance()->onUpdate(dt);
    if (Achievements* achievements = Achievements::getInstance()) achievements->Update(dt);
    // Comes last, so a save that fails during the calls above is noticed in the same frame.
    SaveNotice::tick(dt);
}
