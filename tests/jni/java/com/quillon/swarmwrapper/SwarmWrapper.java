package com.quillon.swarmwrapper;

/** The social gaming service's answers, as the shell's wrapper declares them. */
public final class SwarmWrapper {
    public native void onSwarmLoginStarted();

    public native void onSwarmLoginCanceled();

    public native void onSwarmUserLoggedIn();

    public native void onSwarmUserLoggedOut();

    public native void onSwarmSetScoreLeaderboardDone();

    public native void onSwarmSetScoreLeaderboardFailed();

    public native void onSwarmAchievementsUnLock(int id);

    public native void onSwarmAchievementsError(int id);
}
