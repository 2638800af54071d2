#include "game/SoundTable.h"

namespace {

using frw::snd::kFlagOnDemand;
using frw::snd::kFlagPreload;
using frw::snd::kTypeMusic;
using frw::snd::kTypeSfx;
using frw::snd::soundset;

soundset table[kSoundTableSize] = {
    {0, "/Sounds/Music/Intro.ogg", kTypeMusic, false, kFlagOnDemand},
    {1, "/Sounds/Music/Menu.ogg", kTypeMusic, false, kFlagOnDemand},
    {2, "/Sounds/Music/Mappa.ogg", kTypeMusic, true, kFlagOnDemand},
    {3, "/Sounds/Music/Game1.ogg", kTypeMusic, true, kFlagOnDemand},
    {4, "/Sounds/Music/Game2.ogg", kTypeMusic, true, kFlagOnDemand},
    {5, "/Sounds/Music/Game3.ogg", kTypeMusic, true, kFlagOnDemand},
    {6, "/Sounds/Music/Result.ogg", kTypeMusic, false, kFlagOnDemand},
    {7, "/Sounds/Music/End.ogg", kTypeMusic, true, kFlagOnDemand},
    {8, "/Sounds/Music/GameOver.ogg", kTypeMusic, false, kFlagOnDemand},
    {9, "/Sounds/Fx/Menu/Achievement.ogg", kTypeSfx, false, kFlagPreload},
    {10, "/Sounds/Fx/Menu/Tap.ogg", kTypeSfx, false, kFlagPreload},
    {11, "/Sounds/Fx/Menu/Indietro.ogg", kTypeSfx, false, kFlagPreload},
    {12, "/Sounds/Fx/Game/BolleAttaccate.ogg", kTypeSfx, false, kFlagPreload},
    {13, "/Sounds/Fx/Game/BolleEsplodono.ogg", kTypeSfx, false, kFlagPreload},
    {14, "/Sounds/Fx/Game/BonusPreso.ogg", kTypeSfx, false, kFlagPreload},
    {15, "/Sounds/Fx/Game/LancioSfera1.ogg", kTypeSfx, false, kFlagPreload},
    {16, "/Sounds/Fx/Game/LancioSfera2.ogg", kTypeSfx, false, kFlagPreload},
    {17, "/Sounds/Fx/Game/PremiPausa.ogg", kTypeSfx, false, kFlagPreload},
    {18, "/Sounds/Fx/Game/ResocontoStella.ogg", kTypeSfx, false, kFlagPreload},
    {19, "/Sounds/Fx/Game/RimbalzoMuro.ogg", kTypeSfx, false, kFlagPreload},
    {20, "/Sounds/Fx/Game/StelllaScompare.ogg", kTypeSfx, false, kFlagPreload},
    {21, "/Sounds/Fx/Game/TempoFinito.ogg", kTypeSfx, false, kFlagPreload},
    {22, "/Sounds/Fx/Game/TeschioPreso.ogg", kTypeSfx, false, kFlagPreload},
    {23, "/Sounds/Fx/Game/Timer10sec.ogg", kTypeSfx, false, kFlagPreload},
    {24, "/Sounds/Fx/Game/Topo_Volo1.ogg", kTypeSfx, false, kFlagPreload},
    {25, "/Sounds/Fx/Game/Topo_Volo2.ogg", kTypeSfx, false, kFlagPreload},
    {26, "/Sounds/Fx/Game/ApreChiudeScatola.ogg", kTypeSfx, false, kFlagPreload},
    {27, "/Sounds/Fx/Game/Completato.ogg", kTypeSfx, false, kFlagPreload},
    {28, "/Sounds/Fx/Game/ReadyGo.ogg", kTypeSfx, false, kFlagPreload},
};

}  // namespace

frw::snd::soundset* gameSoundTable() { return table; }
