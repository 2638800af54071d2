/*
 * Prepares the engine from the options and starts the application in it. configureEngine puts the
 * folders, the language and the window size into the engine's shared objects, so it belongs before
 * launchApplication, whose launch hook may depend on them. launchApplication then runs that hook
 * and supplies the demo scene when no game is there to start its own.
 */
#include "host/desktop/Startup.h"

#include <SDL.h>

#include <typeinfo>

#include "engine/director/Director.h"
#include "engine/platform/Application.h"
#include "engine/platform/FileUtils.h"
#include "host/desktop/DemoScene.h"
#include "host/runner/PackageLocator.h"

namespace host {

namespace {

// SDL hands over a string that the caller must free, so it is copied first. A null result gives an
// empty string.
std::string executableDir() {
    std::string dir;
    if (char* base = SDL_GetBasePath()) {
        dir = base;
        SDL_free(base);
    }
    return dir;
}

// SDL_GetPrefPath also creates the folder if it is missing. On failure the empty result tells
// configureEngine to leave the writable path alone.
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

bool launchApplication() {
    engine::Application* application = engine::Application::getInstance();
    if (!application->run()) return false;
    // The engine's own application object means no game is linked in to start a scene.
    const bool gameApplication = typeid(*application) != typeid(engine::Application);
    engine::Director* director = engine::Director::getInstance();
    // The demo starts when no scene is running yet, so a scene begun during run() isn't replaced.
    if (!gameApplication && !director->getRunningScene()) director->runWithScene(DemoScene::create());
    return true;
}

}  // namespace host
