/*
 * Bridges the Java renderer's surface callback to the engine. The presence of the frw director
 * decides the path: without one a new application is created and run, with one the running game
 * stays and only its textures are refreshed.
 */
#include "host/jni/NativeEntry.h"

#include "engine/director/Director.h"
#include "engine/director/NotificationCenter.h"
#include "engine/platform/DebugLog.h"
#include "engine/texture/TextureCache.h"
#include "frw/core/director.h"
#include "game/AppDelegate.h"

#include <memory>

namespace {

// The application of the running game; replaced when a new game starts after
// the previous director was destroyed.
std::unique_ptr<AppDelegate> g_application;

}  // namespace

extern "C" JNIEXPORT void JNICALL Java_com_quillon_engine_EngineRenderer_nativeInit(JNIEnv*, jobject, jint width,
                                                                                    jint height) {
    engine::logDebug("main", "Java_com_quillon_engine_EngineRenderer_nativeInit");
    engine::Director* engineDirector = engine::Director::getInstance();
    if (!frw::core::director::getInstance()) {
        // The size is set before the application runs, so start-up code already finds it on the
        // engine director.
        engineDirector->setWindowSize(width, height);
        g_application = std::make_unique<AppDelegate>();
        g_application->run();
        return;
    }
    // Textures are reloaded before the event goes out, so observers run after the reload has been
    // asked for.
    engine::TextureCache::getInstance()->reloadAllTextures();
    engineDirector->getNotificationCenter()->post("event_come_to_foreground");
}
