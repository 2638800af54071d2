#pragma once

#include "frw/snd/soundset.h"

// Number of rows of the game's sound table.
constexpr int kSoundTableSize = 29;

// The ids of the game's sounds, as registered by the table.
enum SoundId : unsigned {
    kSoundIntroMusic = 0,
    kSoundMenuMusic = 1,
    kSoundMapMusic = 2,
    kSoundGameMusic1 = 3,
    kSoundGameMusic2 = 4,
    kSoundGameMusic3 = 5,
    kSoundResultMusic = 6,
    kSoundEndMusic = 7,
    kSoundGameOverMusic = 8,
    kSoundAchievement = 9,
    kSoundTap = 10,
    kSoundBack = 11,
    kSoundBallsStuck = 12,
    kSoundBallsBurst = 13,
    kSoundBonusTaken = 14,
    kSoundLaunch1 = 15,
    kSoundLaunch2 = 16,
    kSoundPausePressed = 17,
    kSoundStarPlaced = 18,
    kSoundWallBounce = 19,
    kSoundStarLost = 20,
    kSoundTimeUp = 21,
    kSoundSkullTaken = 22,
    kSoundTimerWarning = 23,
    kSoundMouseFlight1 = 24,
    kSoundMouseFlight2 = 25,
    kSoundBoxOpenClose = 26,
    kSoundCompleted = 27,
    kSoundReadyGo = 28,
};

// The game's sounds, which MyDirector registers at start: ids 0 to 8 are the
// music (loaded when played, released when stopped), 9 to 28 the effects
// (loaded at registration). The table lives for the whole program.
frw::snd::soundset* gameSoundTable();
