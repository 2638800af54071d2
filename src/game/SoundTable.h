#pragma once

#include "frw/snd/soundset.h"

// Number of rows of the game's sound table.
constexpr int kSoundTableSize = 29;

// The game's sounds, which MyDirector registers at start: ids 0 to 8 are the
// music (loaded when played, released when stopped), 9 to 28 the effects
// (loaded at registration). The table lives for the whole program.
frw::snd::soundset* gameSoundTable();
