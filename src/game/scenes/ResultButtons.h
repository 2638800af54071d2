#pragma once

#include "game/scenes/MessageButton.h"

// The buttons of the result screen after a won level, each posting its
// message on "GAMESCENE" with the tap sound.

// Posts the level's result to the social network (message 18).
class buttonPostOnFacebook : public MessageButton {
public:
    buttonPostOnFacebook();
};

// Goes on to the level selection (message 19).
class buttonContinue : public MessageButton {
public:
    buttonContinue();
};

// Leaves for the main menu (message 20); drawn under the other two.
class buttonEsci : public MessageButton {
public:
    buttonEsci();
};
