/*
 * Answers the game's calls to the static methods of the phone's Java class by registering handlers
 * on the bridge, each under a method name and signature. Some handlers act on the page at once,
 * others do nothing or show a notice. Replies to the game are not made inside a handler: they are
 * queued in _answers as calls to the JNI entry points, and deliverAnswers() runs them later.
 */
#include "host/web/BrowserShell.h"

#include <utility>

#include "engine/platform/StaticMethodBridge.h"
#include "frw/platform/platform.h"
#include "frw/platform/settings.h"
#include "host/jni/JavaNatives.h"
#include "host/web/WebPage.h"

namespace host {

namespace {

constexpr const char* kPlatform = "com/quillon/platform/Platform";
constexpr const char* kStoreApp = "market://details?";
constexpr const char* kStoreWeb = "https://play.google.com/store/apps/details?";
constexpr const char* kOffline = "Game service: offline (not available in the browser)";
using Arguments = std::vector<engine::BridgeValue>;

}  // namespace

BrowserShell::BrowserShell() {
    engine::StaticMethodBridge* bridge = engine::StaticMethodBridge::getInstance();
    // Registers a handler and notes its name and signature, so that the destructor can remove
    // exactly what was added here.
    const auto on = [this, bridge](const char* method, const char* signature,
                                   std::function<engine::BridgeValue(const Arguments&)> handler) {
        bridge->setHandler(kPlatform, method, signature, std::move(handler));
        _methods.emplace_back(method, signature);
    };
    const auto quiet = [](const Arguments&) { return engine::BridgeValue(); };
    const auto offline = [](const Arguments&) {
        showNotice(kOffline);
        return engine::BridgeValue();
    };

    on("SocialSystem_Connect", "()V", [this](const Arguments&) {
        showNotice(kOffline);
        // Both calls sit in one answer, so the game sees the login start and then end as
        // cancelled, in that order, within one delivery.
        _answers.push_back([] {
            Java_com_quillon_swarmwrapper_SwarmWrapper_onSwarmLoginStarted(nullptr, nullptr);
            Java_com_quillon_swarmwrapper_SwarmWrapper_onSwarmLoginCanceled(nullptr, nullptr);
        });
        return engine::BridgeValue();
    });
    on("SocialSystem_IsConnectedAndLogged", "()Z", [](const Arguments&) { return engine::BridgeValue(false); });
    on("SocialSystem_ShowDashboard", "()V", offline);
    on("SocialSystem_AchievementsShow", "()V", offline);
    on("SocialSystem_LeaderboardShow", "(I)V", offline);
    on("SocialSystem_LeaderboardReportScore", "(II)V", [this](const Arguments&) {
        _answers.push_back(
            [] { Java_com_quillon_swarmwrapper_SwarmWrapper_onSwarmSetScoreLeaderboardFailed(nullptr, nullptr); });
        return engine::BridgeValue();
    });
    on("SocialSystem_AchievementsSubmit", "(I)V", [this](const Arguments& args) {
        // The id is copied into the queued answer, since args is only a reference to the values of
        // this call.
        const int id = args[0].asInt();
        _answers.push_back(
            [id] { Java_com_quillon_swarmwrapper_SwarmWrapper_onSwarmAchievementsError(nullptr, nullptr, id); });
        return engine::BridgeValue();
    });
    on("SocialSystem_FacebookAlloc", "()V", quiet);
    on("SocialSystem_FacebookPost", "()V", [this](const Arguments&) {
        using frw::platform::SocialSystem_FacebookPostText;
        shareText(SocialSystem_FacebookPostText(frw::platform::kPostCaption),
                  SocialSystem_FacebookPostText(frw::platform::kPostDescription));
        // shareText() returns nothing, so the post is reported as done whatever the player does
        // with the share.
        _answers.push_back([] { Java_com_quillon_facebookwrapper_FacebookWrapper_onFbPostDone(nullptr, nullptr); });
        return engine::BridgeValue();
    });
    on("OpenUrl", "(Ljava/lang/String;)V", [](const Arguments& args) {
        openWebAddress(browserAddress(args[0].asString()));
        return engine::BridgeValue();
    });
    on("System_SendMail", "(Ljava/lang/String;)V", [](const Arguments& args) {
        openMail(args[0].asString());
        return engine::BridgeValue();
    });
    on("System_ChartboostShowInterestitial", "()V", quiet);
    // The publisher's other games are on its store page.
    on("System_ChartboostShowMoreGames", "()V", [](const Arguments&) {
        openWebAddress(browserAddress(frw::platform::settings::getInstance()->storeLink()));
        return engine::BridgeValue();
    });
}

BrowserShell::~BrowserShell() {
    engine::StaticMethodBridge* bridge = engine::StaticMethodBridge::getInstance();
    // Several handlers hold a pointer to this object, so none may stay on the bridge after it.
    for (const auto& method : _methods) bridge->removeHandler(kPlatform, method.first, method.second);
}

std::string browserAddress(const std::string& link) {
    const std::string app = kStoreApp;
    if (link.compare(0, app.size(), app) == 0) return kStoreWeb + link.substr(app.size());
    return link;
}

void BrowserShell::deliverAnswers() {
    std::vector<std::function<void()>> due;
    // An answer may make the game call a handler that queues another. The swap keeps such
    // additions out of the vector being walked, and they wait for the next call.
    due.swap(_answers);
    for (const auto& answer : due) answer();
}

}  // namespace host
