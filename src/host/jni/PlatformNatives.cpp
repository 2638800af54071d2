/*
 * Gives the Java platform layer the Facebook app id from the settings and turns its screen
 * callbacks into pausing and resuming the frw director. Two present callbacks pause and a single
 * dismiss callback resumes, whichever of them came before.
 */
#include "host/jni/JavaNatives.h"

#include "frw/core/director.h"
#include "frw/platform/settings.h"
#include "host/jni/JavaString.h"

namespace {

// Does nothing while no director exists, as the callback may arrive outside a game.
void pauseGame() {
    if (frw::core::director* director = frw::core::director::getInstance()) director->Pause();
}

void resumeGame() {
    if (frw::core::director* director = frw::core::director::getInstance()) director->Resume();
}

}  // namespace

extern "C" {

JNIEXPORT jstring JNICALL Java_com_quillon_platform_Platform_onFacebookID(JNIEnv* env, jobject) {
    return host::newJavaString(env, frw::platform::settings::getInstance()->facebookAppId());
}

JNIEXPORT void JNICALL Java_com_quillon_platform_Platform_onAdViewPresentScreen(JNIEnv*, jobject) { pauseGame(); }

JNIEXPORT void JNICALL Java_com_quillon_platform_Platform_onChartboostPresentScreen(JNIEnv*, jobject) { pauseGame(); }

JNIEXPORT void JNICALL Java_com_quillon_platform_Platform_onDismissScreen(JNIEnv*, jobject) { resumeGame(); }

JNIEXPORT void JNICALL Java_com_quillon_platform_Platform_onAdViewShowed(JNIEnv*, jobject) {}
}
