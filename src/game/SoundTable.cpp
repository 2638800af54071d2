/*
 * Holds the game's fixed list of sounds, each row joining a sound id to its file, its type and its
 * loading flag. MyDirector passes the table and its size to the sound manager while it starts up.
 * Music rows are loaded on demand and effect rows are preloaded, so a new row should take the flag
 * that goes with its type.
 */
#include "game/SoundTable.h"

namespace {

using frw::snd::kFlagOnDemand;
using frw::snd::kFlagPreload;
using frw::snd::kTypeMusic;
using frw::snd::kTypeSfx;
using frw::snd::soundset;

// The number of rows and kSoundTableSize must change together. An extra row does not compile, but
// a missing one does: the array then ends in an entry without values of its own, which is still
// handed over because the size counts it. The paths are plain text to the compiler, so a
// misspelled one shows up only at run time.
soundset table[kSoundTableSize] = {
    {kSoundIntroMusic, "/Sounds/Music/Intro.ogg", kTypeMusic, false, kFlagOnDemand},
    {kSoundMenuMusic, "/Sounds/Music/Menu.ogg", kTypeMusic, false, kFlagOnDemand},
    {kSoundMapMusic, "/Sounds/Music/Mappa.ogg", kTypeMusic, true, kFlagOnDemand},
    {kSoundGameMusic1, "/Sounds/Music/Game1.ogg", kTypeMusic, true, kFlagOnDemand},
    {kSoundGameMusic2, "/Sounds/Music/Game2.ogg", kTypeMusic, true, kFlagOnDemand},
    {kSoundGameMusic3, "/Sounds/Music/Game3.ogg", kTypeMusic, true, kFlagOnDemand},
    {kSoundResultMusic, "/Sounds/Music/Result.ogg", kTypeMusic, false, kFlagOnDemand},
    {kSoundEndMusic, "/Sounds/Music/End.ogg", kTypeMusic, true, kFlagOnDemand},
    {kSoundGameOverMusic, "/Sounds/Music/GameOver.ogg", kTypeMusic, false, kFlagOnDemand},
    {kSoundAchievement, "/Sounds/Fx/Menu/Achievement.ogg", kTypeSfx, false, kFlagPreload},
    {kSoundTap, "/Sounds/Fx/Menu/Tap.ogg", kTypeSfx, false, kFlagPreload},
    {kSoundBack, "/Sounds/Fx/Menu/Indietro.ogg", kTypeSfx, false, kFlagPreload},
    {kSoundBallsStuck, "/Sounds/Fx/Game/BolleAttaccate.ogg", kTypeSfx, false, kFlagPreload},
    {kSoundBallsBurst, "/Sounds/Fx/Game/BolleEsplodono.ogg", kTypeSfx, false, kFlagPreload},
    {kSoundBonusTaken, "/Sounds/Fx/Game/BonusPreso.ogg", kTypeSfx, false, kFlagPreload},
    {kSoundLaunch1, "/Sounds/Fx/Game/LancioSfera1.ogg", kTypeSfx, false, kFlagPreload},
    {kSoundLaunch2, "/Sounds/Fx/Game/LancioSfera2.ogg", kTypeSfx, false, kFlagPreload},
    {kSoundPausePressed, "/Sounds/Fx/Game/PremiPausa.ogg", kTypeSfx, false, kFlagPreload},
    {kSoundStarPlaced, "/Sounds/Fx/Game/ResocontoStella.ogg", kTypeSfx, false, kFlagPreload},
    {kSoundWallBounce, "/Sounds/Fx/Game/RimbalzoMuro.ogg", kTypeSfx, false, kFlagPreload},
    {kSoundStarLost, "/Sounds/Fx/Game/StelllaScompare.ogg", kTypeSfx, false, kFlagPreload},
    {kSoundTimeUp, "/Sounds/Fx/Game/TempoFinito.ogg", kTypeSfx, false, kFlagPreload},
    {kSoundSkullTaken, "/Sounds/Fx/Game/TeschioPreso.ogg", kTypeSfx, false, kFlagPreload},
    {kSoundTimerWarning, "/Sounds/Fx/Game/Timer10sec.ogg", kTypeSfx, false, kFlagPreload},
    {kSoundMouseFlight1, "/Sounds/Fx/Game/Topo_Volo1.ogg", kTypeSfx, false, kFlagPreload},
    {kSoundMouseFlight2, "/Sounds/Fx/Game/Topo_Volo2.ogg", kTypeSfx, false, kFlagPreload},
    {kSoundBoxOpenClose, "/Sounds/Fx/Game/ApreChiudeScatola.ogg", kTypeSfx, false, kFlagPreload},
    {kSoundCompleted, "/Sounds/Fx/Game/Completato.ogg", kTypeSfx, false, kFlagPreload},
    {kSoundReadyGo, "/Sounds/Fx/Game/ReadyGo.ogg", kTypeSfx, false, kFlagPreload},
};

}  // namespace

// Returns the table itself, not a copy. It has static storage, so the caller must not free it, and
// a change made through the pointer is seen by every later caller.
frw::snd::soundset* gameSoundTable() { return table; }
