#pragma once

#include "frw/core/director.h"

class GameData;
class LevelsManager;
class MyAssets;
class MyScreen;

// The game's director: creates the game-wide services at start, in the order
// later ones rely on, and does the game's per-frame work.
class MyDirector : public frw::core::director {
public:
    // Builds the director, then in this order the file manager, the progress
    // record with defaults, the level project from "levels.tumboproj", the
    // screen metrics and the asset folder; then loads the saved progress.
    MyDirector(const char* name, const frw::core::SceneDefinition* scenes);
    // Tears the services down in reverse order of need, then the director.
    ~MyDirector() override;

    void OnWillResignActive() override {}
    void OnBecomeActive() override {}
    void OnDidEnterBackground() override {}
    void OnWillEnterForeground() override {}

    // Per frame, after the director's own work: delivers the queued messages.
    void onUpdate(float dt) override;

    // The progress record and the level project; they outlive the director
    // (a later director replaces them). Null before the first director.
    static GameData* getGameData() { return _gameData; }
    static LevelsManager* getLevelsManager() { return _levelsManager; }

    // The game's director while it exists, else null.
    static MyDirector* _instance;

    MyAssets* _assets;
    MyScreen* _screen;

private:
    static GameData* _gameData;
    static LevelsManager* _levelsManager;
};
