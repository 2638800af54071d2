#pragma once

#include <jni.h>

// The native methods of the Java shell's classes. Each is called on the
// engine's thread with the JNI environment and the calling object; those
// that return nothing also accept null for both (how the desktop shell answers).
extern "C" {

// com.quillon.swarmwrapper.SwarmWrapper: answers of the social gaming service.
// A login has begun: nothing to do.
JNIEXPORT void JNICALL Java_com_quillon_swarmwrapper_SwarmWrapper_onSwarmLoginStarted(JNIEnv* env, jobject thiz);
// The login was cancelled: SocialLogout.
JNIEXPORT void JNICALL Java_com_quillon_swarmwrapper_SwarmWrapper_onSwarmLoginCanceled(JNIEnv* env, jobject thiz);
// The player is logged in: SocialConnected.
JNIEXPORT void JNICALL Java_com_quillon_swarmwrapper_SwarmWrapper_onSwarmUserLoggedIn(JNIEnv* env, jobject thiz);
// The player logged out: SocialLogout.
JNIEXPORT void JNICALL Java_com_quillon_swarmwrapper_SwarmWrapper_onSwarmUserLoggedOut(JNIEnv* env, jobject thiz);
// A score was accepted: SocialLeaderboardReportDone.
JNIEXPORT void JNICALL Java_com_quillon_swarmwrapper_SwarmWrapper_onSwarmSetScoreLeaderboardDone(JNIEnv* env,
                                                                                                 jobject thiz);
// A score was refused: SocialLeaderboardReportError.
JNIEXPORT void JNICALL Java_com_quillon_swarmwrapper_SwarmWrapper_onSwarmSetScoreLeaderboardFailed(JNIEnv* env,
                                                                                                   jobject thiz);
// An achievement was accepted: SocialAchievementUnlock with the id as decimal text.
JNIEXPORT void JNICALL Java_com_quillon_swarmwrapper_SwarmWrapper_onSwarmAchievementsUnLock(JNIEnv* env, jobject thiz,
                                                                                            jint id);
// An achievement was refused: SocialAchievementError with the id as decimal text.
JNIEXPORT void JNICALL Java_com_quillon_swarmwrapper_SwarmWrapper_onSwarmAchievementsError(JNIEnv* env, jobject thiz,
                                                                                           jint id);

// com.quillon.facebookwrapper.FacebookWrapper: the texts of the post being
// made (slots 0 to 7 of SocialSystem_FacebookSetMessage), as new Java strings.
JNIEXPORT jstring JNICALL Java_com_quillon_facebookwrapper_FacebookWrapper_onFbPostMessage(JNIEnv* env, jobject thiz);
JNIEXPORT jstring JNICALL Java_com_quillon_facebookwrapper_FacebookWrapper_onFbPostCaption(JNIEnv* env, jobject thiz);
JNIEXPORT jstring JNICALL Java_com_quillon_facebookwrapper_FacebookWrapper_onFbPostURLApplication(JNIEnv* env,
                                                                                                  jobject thiz);
JNIEXPORT jstring JNICALL Java_com_quillon_facebookwrapper_FacebookWrapper_onFbPostDescription(JNIEnv* env,
                                                                                               jobject thiz);
JNIEXPORT jstring JNICALL Java_com_quillon_facebookwrapper_FacebookWrapper_onFbPostURLImage(JNIEnv* env, jobject thiz);
JNIEXPORT jstring JNICALL Java_com_quillon_facebookwrapper_FacebookWrapper_onFbPostProp1Name(JNIEnv* env, jobject thiz);
JNIEXPORT jstring JNICALL Java_com_quillon_facebookwrapper_FacebookWrapper_onFbPostProp1Text(JNIEnv* env, jobject thiz);
JNIEXPORT jstring JNICALL Java_com_quillon_facebookwrapper_FacebookWrapper_onFbPostProp1Href(JNIEnv* env, jobject thiz);
// The post went out, or failed: nothing to do.
JNIEXPORT void JNICALL Java_com_quillon_facebookwrapper_FacebookWrapper_onFbPostDone(JNIEnv* env, jobject thiz);
JNIEXPORT void JNICALL Java_com_quillon_facebookwrapper_FacebookWrapper_onFbPostError(JNIEnv* env, jobject thiz);

// com.quillon.platform.Platform.
// The social network's application identifier (a setting), as a new Java string.
JNIEXPORT jstring JNICALL Java_com_quillon_platform_Platform_onFacebookID(JNIEnv* env, jobject thiz);
// An advertising screen covers the game: the director pauses.
JNIEXPORT void JNICALL Java_com_quillon_platform_Platform_onAdViewPresentScreen(JNIEnv* env, jobject thiz);
JNIEXPORT void JNICALL Java_com_quillon_platform_Platform_onChartboostPresentScreen(JNIEnv* env, jobject thiz);
// The advertising screen is gone: the director resumes.
JNIEXPORT void JNICALL Java_com_quillon_platform_Platform_onDismissScreen(JNIEnv* env, jobject thiz);
// A banner was shown: nothing to do.
JNIEXPORT void JNICALL Java_com_quillon_platform_Platform_onAdViewShowed(JNIEnv* env, jobject thiz);
}
