package jnitest;

import com.quillon.facebookwrapper.FacebookWrapper;
import com.quillon.platform.Platform;
import com.quillon.swarmwrapper.SwarmWrapper;
import java.util.List;

/**
 * Loads libfizzlecrate into a real JVM and checks both directions of the bridge: the library's
 * outgoing static calls and the natives the shell's classes call. Arguments: the library, the probe.
 * Exits with 1 when a check fails.
 */
public final class BridgeTest {
    private static int failures = 0;

    private BridgeTest() {}

    private static void expect(String what, Object actual, Object expected) {
        if (expected.equals(actual)) {
            System.out.println("ok   " + what);
        } else {
            failures++;
            System.out.println("FAIL " + what + "\n     expected: " + expected + "\n     actual:   " + actual);
        }
    }

    private static String[] args(String... texts) {
        return texts;
    }

    /** Makes one outgoing call; checks its answer and what reached the Java side. */
    private static void outgoing(String function, String[] arguments, String answer, String... arrived) {
        Platform.calls.clear();
        expect(function + " answers", Probe.call(function, arguments), answer);
        expect(function + " arrives", Platform.calls, List.of(arrived));
    }

    private static void outgoingCalls() {
        String url = "https://example.com/fizzle?q=caf\u00e9 \ud83c\udf89&x=1";
        String body = "Please check out this great game!\nmarket://details?id=com.quillon.fizzlecrate";
        outgoing("SocialSystem_Connect", args(), "", "SocialSystem_Connect()");
        outgoing("SocialSystem_AuthPlayer", args(), "", "SocialSystem_Connect()");
        outgoing("SocialSystem_Panel", args(), "", "SocialSystem_ShowDashboard()");
        outgoing("SocialSystem_LeaderboardReportScore", args("1234", "5213"), "",
                "SocialSystem_LeaderboardReportScore(5213,1234)");
        outgoing("SocialSystem_LeaderboardShow", args("5213"), "", "SocialSystem_LeaderboardShow(5213)");
        outgoing("SocialSystem_AchievementsShow", args(), "", "SocialSystem_AchievementsShow()");
        outgoing("SocialSystem_AchievementsSubmit", args("17323"), "", "SocialSystem_AchievementsSubmit(17323)");
        outgoing("SocialSystem_FacebookAlloc", args(), "", "SocialSystem_FacebookAlloc()");
        outgoing("OpenUrl", args(url), "true", "OpenUrl(" + url + ")");
        outgoing("System_SendMail", args("Fizzle Crate", body), "", "System_SendMail(" + body + ")");
        outgoing("SystemChartboost_showInterestitial", args(), "", "System_ChartboostShowInterestitial()");
        outgoing("System_MemoryUsed", args(), "11", "System_MemoryUsed()");
        outgoing("System_MemoryFree", args(), "22", "System_MemoryFree()");
        outgoing("System_MemoryTotal", args(), "33", "System_MemoryTotal()");
        // The shell lacks this method: nothing happens, the answer is false, and no exception is left behind.
        outgoing("SocialSystem_IsConnectedAndLogged", args(), "false");
        // A method that throws: its exception stays on the native side.
        outgoing("SystemChartboost_showMoreGames", args(), "", "System_ChartboostShowMoreGames()");
        // Many calls inside one native call: each deletes its local references.
        Platform.calls.clear();
        expect("500 calls in one native call answer", Probe.repeat("OpenUrl", args(url), 500), "true");
        expect("500 calls in one native call arrive", Platform.calls.size(), 500);
    }

    private static void postTexts() {
        Probe.call("SocialSystem_FacebookSetMessage", args("Grand \u00e9cart \ud83c\udf89", "https://pic", "by Narwell",
                "Fizzle Crate on Acme/Rocket", "market://app", null, "first property", null));
        outgoing("SocialSystem_FacebookPost", args(), "",
                "SocialSystem_FacebookPost(Grand \u00e9cart \ud83c\udf89|by Narwell|market://app|"
                        + "Fizzle Crate on Acme/Rocket|https://pic||first property|)");
        expect("onFbPostURLImage", new FacebookWrapper().onFbPostURLImage(), "https://pic");
    }

    /** Calls a native and checks the callbacks it dispatched. */
    private static void incoming(String what, Runnable nativeCall, String events) {
        nativeCall.run();
        expect(what, Probe.events(), events);
    }

    private static void incomingCalls() {
        SwarmWrapper swarm = new SwarmWrapper();
        FacebookWrapper facebook = new FacebookWrapper();
        Probe.events();
        incoming("onSwarmLoginStarted", swarm::onSwarmLoginStarted, "");
        incoming("onSwarmLoginCanceled", swarm::onSwarmLoginCanceled, "SocialLogout");
        incoming("onSwarmUserLoggedIn", swarm::onSwarmUserLoggedIn, "SocialConnected");
        incoming("onSwarmUserLoggedOut", swarm::onSwarmUserLoggedOut, "SocialLogout");
        incoming("onSwarmSetScoreLeaderboardDone", swarm::onSwarmSetScoreLeaderboardDone,
                "SocialLeaderboardReportDone");
        incoming("onSwarmSetScoreLeaderboardFailed", swarm::onSwarmSetScoreLeaderboardFailed,
                "SocialLeaderboardReportError");
        incoming("onSwarmAchievementsUnLock(7)", () -> swarm.onSwarmAchievementsUnLock(7), "SocialAchievementUnlock:7");
        incoming("onSwarmAchievementsError(-17323)", () -> swarm.onSwarmAchievementsError(-17323),
                "SocialAchievementError:-17323");
        incoming("onFbPostDone", facebook::onFbPostDone, "");
        incoming("onFbPostError", facebook::onFbPostError, "");
        incoming("onAdViewShowed", Platform::onAdViewShowed, "");
        expect("onFacebookID", Platform.onFacebookID(), "318457295064112");

        expect("not paused at first", Probe.paused(), false);
        incoming("onChartboostPresentScreen", Platform::onChartboostPresentScreen, "PauseOn");
        expect("paused by onChartboostPresentScreen", Probe.paused(), true);
        incoming("onDismissScreen", Platform::onDismissScreen, "PauseOff");
        expect("resumed by onDismissScreen", Probe.paused(), false);
        incoming("onAdViewPresentScreen", Platform::onAdViewPresentScreen, "PauseOn");
        expect("paused by onAdViewPresentScreen", Probe.paused(), true);
        incoming("onDismissScreen again", Platform::onDismissScreen, "PauseOff");
        expect("resumed again", Probe.paused(), false);
    }

    public static void main(String[] libraries) {
        for (String library : libraries) System.load(library);
        Probe.start();
        outgoingCalls();
        postTexts();
        incomingCalls();
        System.out.println(failures == 0 ? "all checks passed" : failures + " checks failed");
        System.exit(failures == 0 ? 0 : 1);
    }
}
