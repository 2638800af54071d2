#pragma once
// A small package for the tests of balls, bonuses and the player: every
// sprite definition a ball, its bonus and its effects load, each a character
// of 64 x 64 texture pixels (32 design units on the iphone art) cut from one
// small atlas per folder.

#include "frw/res/ResFixture.h"
#include "support/TestPaths.h"

#include <string>

namespace bonustest {

// Definition files written at the package root, folder/name.xml holding character name.
struct definition {
    const char* folder;
    const char* name;
    int idleFrames;
};

const definition kDefinitions[] = {
    {"game/items", "sfera_nera", 1},
    {"game/items", "sfera_blue", 1},
    {"game/items", "sfera_verde", 1},
    {"game/items", "sfera_viola", 1},
    {"game/items", "sfera_rossa", 1},
    {"game/items", "sfera_bianca", 1},
    {"game/items", "sfera_gialla", 1},
    {"game/items", "sfera_trasparente", 1},
    {"game/items", "sfera_mix", 9},
    {"game/items", "sfera_special", 1},
    {"game/items", "sfera_ombra", 1},
    {"game/items", "collisione", 1},
    {"game/items", "esplosione1", 1},
    {"game/items", "esplosione2", 1},
    {"game/items", "esplosione3", 1},
    {"game/items", "bonus_teschio", 1},
    {"game/items", "bonus_goccia", 1},
    {"game/items", "bonus_foglia", 1},
    {"game/items", "bonus_diamante", 1},
    {"game/items", "bonus_cuore", 1},
    {"game/items", "bonus_picche", 1},
    {"game/items", "bonus_fiore", 1},
    {"game/items", "Smoke", 1},
    {"game/items", "Skull", 1},
    {"game/items", "Light", 1},
    {"game/items", "TakeBonus", 1},
    {"game/items", "Vortex_Down", 1},
    {"game/items", "Vortex_Up", 1},
    {"game/items", "Gemma", 1},
    {"game/items", "Cuore_Down", 1},
    {"game/items", "Cuore_Mid", 1},
    {"game/items", "Cuore_Up", 1},
    {"game/items", "Explosion_Down", 1},
    {"game/items", "Explosion_Up", 1},
    {"game/items", "Fiore_Down", 1},
    {"game/items", "Fiore_Up", 1},
    {"game/items", "Acqua_CenterLevel", 1},
    {"game/items", "Acqua_InOut", 1},
    {"mice", "mouse_nero", 1},
    {"mice", "mouse_azzurro", 1},
    {"mice", "mouse_verde", 1},
    {"mice", "mouse_viola", 1},
    {"mice", "mouse_rosso", 1},
    {"mice", "mouse_bianco", 1},
    {"mice", "mouse_giallo", 1},
    {"reflex", "ballreflexcollision", 1},
};

// The atlas of every folder: 128 x 128 pixels, frames in its top-left quarter.
inline const char* atlasName() { return "atlas"; }

inline std::string frames(const char* name, const char* animation, int count, int delay) {
    std::string xml;
    for (int i = 0; i < count; ++i) {
        xml += std::string("<FRAME name=\"") + name + "_" + animation + "_" + std::to_string(i) + "\" tex=\"" +
               atlasName() +
               "\" frame_x=\"0\" frame_y=\"0\" frame_width=\"64\" frame_height=\"64\" trimx=\"0\" trimy=\"0\" "
               "u0=\"0\" v0=\"0\" u1=\"0.5\" v1=\"0.5\" slotx=\"0\" sloty=\"0\" scalex=\"1\" scaley=\"1\" delay=\"" +
               std::to_string(delay) + "\" real_size_x=\"64\" real_size_y=\"64\"/>";
    }
    return xml;
}

// A character with "idle" (looping), "flash" (looping, two frames) and
// "gameover" and "help" and "escape" (once, two frames).
inline std::string definitionXml(const definition& d) {
    auto animation = [&](const char* name, bool loop, int count, int delay) {
        return std::string("<ANIMATION name=\"") + name + "\" hotspotx=\"32\" hotspoty=\"32\" loop=\"" +
               (loop ? "true" : "false") + "\">" + frames(d.name, name, count, delay) + "</ANIMATION>";
    };
    return std::string("<Sprites><Asset><CHARACTER name=\"") + d.name + "\" rot=\"0\">" +
           animation("idle", true, d.idleFrames, 180) + animation("flash", true, 2, 160) +
           animation("gameover", false, 2, 90) + animation("help", false, 2, 200) + animation("escape", false, 2, 200) +
           "</CHARACTER></Asset></Sprites>";
}

// Writes every definition and the atlases under root (ending with "/").
inline void write(const std::string& root) {
    for (const char* folder : {"game/items", "mice", "reflex"}) {
        restest::writePicture(root + folder + "/" + atlasName() + ".png", 128, 128, engine::Color4B(200, 60, 60, 255));
    }
    for (const definition& d : kDefinitions) {
        testsupport::writeFile(root + d.folder + "/" + d.name + ".xml", definitionXml(d));
    }
}

// The atlas that a batch manager for the balls draws from.
inline const char* itemsAtlas() { return "game/items/atlas.png"; }

}  // namespace bonustest
