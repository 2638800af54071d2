/*
 * Translates the Swarm wrapper's Java callbacks into dispatches on the game's social callback
 * managers. Login, logout and leaderboard results carry a plain 0.0f, while achievement results
 * carry the achievement's id as text. The functions keep no state of their own.
 */
#include "host/jni/JavaNatives.h"

#include "frw/callback/manager.h"

#include <string>

namespace {

using frw::callback::manager;

// The id travels as decimal text, so id 7 is dispatched as "7"; listeners must compare strings.
void tellAchievement(manager* kind, jint id) { kind->dispatch(std::to_string(static_cast<int>(id))); }

}  // namespace

extern "C" {

JNIEXPORT void JNICALL Java_com_quillon_swarmwrapper_SwarmWrapper_onSwarmLoginStarted(JNIEnv*, jobject) {}

// A cancelled login goes out on the same manager as a real logout, so listeners cannot tell the
// two apart by the signal.
JNIEXPORT void JNICALL Java_com_quillon_swarmwrapper_SwarmWrapper_onSwarmLoginCanceled(JNIEnv*, jobject) {
    manager::SocialLogout()->dispatch(0.0f);
}

JNIEXPORT void JNICALL Java_com_quillon_swarmwrapper_SwarmWrapper_onSwarmUserLoggedIn(JNIEnv*, jobject) {
    manager::SocialConnected()->dispatch(0.0f);
}

JNIEXPORT void JNICALL Java_com_quillon_swarmwrapper_SwarmWrapper_onSwarmUserLoggedOut(JNIEnv*, jobject) {
    manager::SocialLogout()->dispatch(0.0f);
}

JNIEXPORT void JNICALL Java_com_quillon_swarmwrapper_SwarmWrapper_onSwarmSetScoreLeaderboardDone(JNIEnv*, jobject) {
    manager::SocialLeaderboardReportDone()->dispatch(0.0f);
}

JNIEXPORT void JNICALL Java_com_quillon_swarmwrapper_SwarmWrapper_onSwarmSetScoreLeaderboardFailed(JNIEnv*, jobject) {
    manager::SocialLeaderboardReportError()->dispatch(0.0f);
}

JNIEXPORT void JNICALL Java_com_quillon_swarmwrapper_SwarmWrapper_onSwarmAchievementsUnLock(JNIEnv*, jobject, jint id) {
    tellAchievement(manager::SocialAchievementUnlock(), id);
}

JNIEXPORT void JNICALL Java_com_quillon_swarmwrapper_SwarmWrapper_onSwarmAchievementsError(JNIEnv*, jobject, jint id) {
    tellAchievement(manager::SocialAchievementError(), id);
}
}
