#pragma once

#include "game/scenes/MessageButton.h"

// The buttons of the pause screen. Each clicks and posts one message on
// "GAMESCENE"; the game scene decides and calls back into the pause screen.
// Each is placed at its spot of the screen on creation, with one reference
// for the creator.

// The messages the pause buttons post.
enum PauseMessage : unsigned {
    kPauseMessageExit = 10,
    kPauseMessageBack = 11,
    kPauseMessageResume = 12,
    kPauseMessageConfirm = 13,
    kPauseMessageRestart = 14,
};

// Resume play. Each constructor below names its picture, message and place.
class ButtonPauseIndietro : public MessageButton {
public:
    ButtonPauseIndietro();
};

// Ask whether to leave the level.
class ButtonPauseExit : public MessageButton {
public:
    ButtonPauseExit();
};

// Restart the level.
class ButtonPauseRigioca : public MessageButton {
public:
    ButtonPauseRigioca();
};

// Yes, leave the level for level selection.
class ButtonPauseV : public MessageButton {
public:
    ButtonPauseV();
};

// No, stay: back to the three main buttons.
class ButtonPauseX : public MessageButton {
public:
    ButtonPauseX();
};
