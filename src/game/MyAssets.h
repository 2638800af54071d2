#pragma once

#include "frw/assets/manager.h"

// The game's asset folders: picks the package folder of art by the screen's
// shape, "iphone" for tall screens and "ipad" for wider ones, and makes it the
// resource directory searched first.
class MyAssets : public frw::assets::manager {
public:
    // Reads the engine window's size; needs the file manager.
    MyAssets();

    // The art folder for a screen of this size.
    static const char* folderFor(int width, int height);
};
