#include "game/SceneRegistry.h"

#include "game/scenes/SceneGame.h"
#include "game/scenes/SceneLoading.h"

const frw::core::SceneDefinition kSceneRegistry[] = {
    {"SceneLoading", SceneLoading::createit_},
    {"SceneMenu", nullptr},
    {"SceneIntro", nullptr},
    {"SceneIntroSafe", nullptr},
    {"SceneWorldMap", nullptr},
    {"SelectLevels", nullptr},
    {"SceneTutorial", nullptr},
    {"SceneTutorialSafe", nullptr},
    {"SceneGame", SceneGame::createit_},
    {"SceneGameOver", nullptr},
    {"SceneEnd1", nullptr},
    {"SceneEnd2", nullptr},
    {nullptr, nullptr},
};
