/*
 * Connects the platform's application events to the game's director. The director has to be
 * created before setNextScene() can be asked of the framework's instance, and the background and
 * foreground handlers do nothing while MyDirector::_instance is null.
 */
#include "game/AppDelegate.h"

#include "engine/director/Director.h"
#include "game/MyDirector.h"
#include "game/SceneRegistry.h"

bool AppDelegate::applicationDidFinishLaunching() {
    engine::Director::getInstance()->setAnimationInterval(1.0 / 60.0);
    frw::core::director::create(new MyDirector("MY DIRECTORY", kSceneRegistry));
    frw::core::director::getInstance()->setNextScene("SceneLoading", frw::core::director::kTransitionNone, 1.0f);
    return true;
}

void AppDelegate::applicationDidEnterBackground() {
    if (MyDirector::_instance) MyDirector::_instance->Pause();
}

void AppDelegate::applicationWillEnterForeground() {
    if (MyDirector::_instance) MyDirector::_instance->Resume();
}
