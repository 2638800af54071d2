#pragma once

#include "game/scenes/MessageButton.h"

// The world map's channel and the messages its buttons and the map itself post there.
constexpr const char* kWorldMapChannel = "WORLDMAP";
enum WorldMapMessage : unsigned {
    kWorldMapBack = 0,
    kWorldMapTutorial = 1,
    kWorldMapEnterArea = 2,
};

// Top right of the map: back to the main menu, with the back sound.
class WorldMapButtonBack : public MessageButton {
public:
    // "mappa/Back.png" at priority 1025; posts kWorldMapBack.
    WorldMapButtonBack();
};

// Beside the back button once the tutorial has been seen: plays it again.
class WorldMapButtonTutorial : public MessageButton {
public:
    // "mappa/Tutorial.png" at priority 1025; posts kWorldMapTutorial.
    WorldMapButtonTutorial();
};
