/*
 * Picks the art folder with MyScreen::isTall(), the same test MyScreen applies to its design area;
 * 640 by 960 has a ratio of exactly 1.5 and counts as tall.
 */
#include "game/MyAssets.h"

#include "engine/director/Director.h"
#include "frw/file/manager.h"
#include "game/MyScreen.h"

const char* MyAssets::folderFor(int width, int height) { return MyScreen::isTall(width, height) ? "iphone" : "ipad"; }

MyAssets::MyAssets() {
    const engine::Size pixels = engine::Director::getInstance()->getWinSizeInPixels();
    if (frw::file::manager* files = frw::file::manager::getInstance()) {
        files->setResourceDirectory(folderFor(static_cast<int>(pixels.width), static_cast<int>(pixels.height)));
    }
}
