package com.quillon.platform;

import com.quillon.facebookwrapper.FacebookWrapper;
import java.util.ArrayList;
import java.util.List;

/**
 * Stand-in for the shell's platform class: every static method the library calls writes down its
 * name and arguments. SocialSystem_IsConnectedAndLogged is left out on purpose, and
 * System_ChartboostShowMoreGames throws after writing itself down.
 */
public final class Platform {
    public static final List<String> calls = new ArrayList<>();

    private Platform() {}

    private static void record(String call) {
        calls.add(call);
    }

    public static void SocialSystem_Connect() {
        record("SocialSystem_Connect()");
    }

    public static void SocialSystem_ShowDashboard() {
        record("SocialSystem_ShowDashboard()");
    }

    public static void SocialSystem_LeaderboardReportScore(int board, int score) {
        record("SocialSystem_LeaderboardReportScore(" + board + "," + score + ")");
    }

    public static void SocialSystem_LeaderboardShow(int board) {
        record("SocialSystem_LeaderboardShow(" + board + ")");
    }

    public static void SocialSystem_AchievementsShow() {
        record("SocialSystem_AchievementsShow()");
    }

    public static void SocialSystem_AchievementsSubmit(int id) {
        record("SocialSystem_AchievementsSubmit(" + id + ")");
    }

    public static void SocialSystem_FacebookAlloc() {
        record("SocialSystem_FacebookAlloc()");
    }

    /** Reads the post back the way the real shell does, through the wrapper's natives. */
    public static void SocialSystem_FacebookPost() {
        FacebookWrapper post = new FacebookWrapper();
        record("SocialSystem_FacebookPost(" + String.join("|", post.onFbPostMessage(), post.onFbPostCaption(),
                post.onFbPostURLApplication(), post.onFbPostDescription(), post.onFbPostURLImage(),
                post.onFbPostProp1Name(), post.onFbPostProp1Text(), post.onFbPostProp1Href()) + ")");
    }

    public static void OpenUrl(String url) {
        record("OpenUrl(" + url + ")");
    }

    public static void System_SendMail(String body) {
        record("System_SendMail(" + body + ")");
    }

    public static void System_ChartboostShowInterestitial() {
        record("System_ChartboostShowInterestitial()");
    }

    public static void System_ChartboostShowMoreGames() {
        record("System_ChartboostShowMoreGames()");
        throw new IllegalStateException("no advertising here");
    }

    public static int System_MemoryUsed() {
        record("System_MemoryUsed()");
        return 11;
    }

    public static int System_MemoryFree() {
        record("System_MemoryFree()");
        return 22;
    }

    public static int System_MemoryTotal() {
        record("System_MemoryTotal()");
        return 33;
    }

    public static native String onFacebookID();

    public static native void onAdViewPresentScreen();

    public static native void onChartboostPresentScreen();

    public static native void onDismissScreen();

    public static native void onAdViewShowed();
}
