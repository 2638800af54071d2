#pragma once

#include "game/scenes/MessageButton.h"

// The game-over scene's button that plays the lost level again: message 2 on
// "GAMEOVER", back sound. Starts transparent. Created with one reference for the creator.
class ButtonGameOverRestart : public MessageButton {
public:
    ButtonGameOverRestart();
};

// The game-over scene's button that leaves for the main menu: message 0 on
// "GAMEOVER", back sound. Created with one reference for the creator.
class ButtonGameOverExit : public MessageButton {
public:
    ButtonGameOverExit();
};
