/*
 * Ties the scene names used in the code to the functions that create them, so a caller such as
 * AppDelegate can ask for "SceneLoading" without including that scene's header.
 */
#include "game/SceneRegistry.h"

#include "game/scenes/GameOver.h"
#include "game/scenes/SceneEnd1.h"
#include "game/scenes/SceneEnd2.h"
#include "game/scenes/SceneGame.h"
#include "game/scenes/SceneIntro.h"
#include "game/scenes/SceneLoading.h"
#include "game/scenes/SceneMenu.h"
#include "game/scenes/SceneTutorials.h"
#include "game/scenes/SceneWorldMap.h"
#include "game/scenes/SelectLevels.h"

// The name in a row need not match its class: "SceneTutorial" leads to SceneTutorials and
// "SceneGameOver" to GameOver. New rows go above the null row, which marks the end.
const frw::core::SceneDefinition kSceneRegistry[] = {
    {"SceneLoading", SceneLoading::createit_},
    {"SceneMenu", SceneMenu::createit_},
    {"SceneIntro", SceneIntro::createit_},
    {"SceneIntroSafe", SceneIntroSafe::createit_},
    {"SceneWorldMap", SceneWorldMap::createit_},
    {"SelectLevels", SelectLevels::createit_},
    {"SceneTutorial", SceneTutorials::createit_},
    {"SceneTutorialSafe", SceneTutorialsSafe::createit_},
    {"SceneGame", SceneGame::createit_},
    {"SceneGameOver", GameOver::createit_},
    {"SceneEnd1", SceneEnd1::createit_},
    {"SceneEnd2", SceneEnd2::createit_},
    {nullptr, nullptr},
};
