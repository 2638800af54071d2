#pragma once

#include "game/scenes/MessageButton.h"

// The pause button at the top of the play field. A tap clicks, asks the shell
// for an interstitial advertisement and posts "GAMESCENE" 9, which pauses the
// game. Created with one reference for the creator.
class GameButtonPause : public MessageButton {
public:
    // The message that asks the game scene to pause.
    static constexpr unsigned kMessagePause = 9;

    // At the top centre of the screen, enabled, in no menu.
    GameButtonPause();

    // The interstitial first, then the pause message.
    void onPress() override;
};
