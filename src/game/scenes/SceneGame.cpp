#include "game/scenes/SceneGame.h"

bool SceneGame::pause = false;
bool SceneGame::disableball = false;
