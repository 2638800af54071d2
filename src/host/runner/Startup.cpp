#include "host/runner/Startup.h"

#include <SDL.h>

#include "engine/director/Director.h"
#include "engine/platform/Application.h"
#include "engine/platform/DebugLog.h"
#include "engine/platform/FileUtils.h"
#include "frw/core/director.h"
#include "host/jni/NativeEntry.h"
#include "host/runner/LevelSession.h"
#include "host/runner/PackageLocator.h"

namespace host {

namespace {

std::string executableDir() {
    std::string dir;
    if (char* base = SDL_GetBasePath()) {
        dir = base;
        SDL_free(base);
    }
    return dir;
}

std::string userDataDir() {
    std::string dir;
    if (char* pref = SDL_GetPrefPath("Quillon", "FizzleCrate")) {
        dir = pref;
        SDL_free(pref);
    }
    return dir;
}

}  // namespace

void configureEngine(const Options& options) {
    engine::setDebugLogEnabled(options.verbose);
    engine::FileUtils* files = engine::FileUtils::getInstance();
    files->setPackageRoot(options.packageDir.empty() ? findPackageDir(executableDir()) : options.packageDir);
    const std::string data = options.dataDir.empty() ? userDataDir() : options.dataDir;
    // Without SDL's directory the engine's own default stays.
    if (!data.empty()) files->setWritablePath(data);
    if (!options.language.empty()) {
        engine::Application::setCurrentLanguage(engine::Application::languageFromName(options.language));
    }
    engine::Director::getInstance()->setWindowSize(options.width, options.height);
}

bool launchApplication(const Options& options) {
    // The reason was said when the package was set; a game without it would play blind.
    if (!engine::FileUtils::getInstance()->isPackageReadable()) return false;
    engine::Director* director = engine::Director::getInstance();
    const engine::Size window = director->getWinSizeInPixels();
    // The same entry a phone's renderer calls, so that the desktop takes the phone's path.
    Java_com_quillon_engine_EngineRenderer_nativeInit(nullptr, nullptr, static_cast<jint>(window.width),
                                                      static_cast<jint>(window.height));
    if (!frw::core::director::getInstance()) return false;
    if (options.level) enterLevel(options.level->area - 1, options.level->level - 1);
    return true;
}

}  // namespace host
