#include "host/web/BrowserShell.h"

#include <string>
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
using Arguments = std::vector<engine::BridgeValue>;

// The handlers replaced here, as (name, signature).
const std::pair<const char*, const char*> kMethods[] = {
    {"OpenUrl", "(Ljava/lang/String;)V"},      {"System_SendMail", "(Ljava/lang/String;)V"},
    {"System_ChartboostShowMoreGames", "()V"}, {"SocialSystem_FacebookPost", "()V"},
    {"SocialSystem_Connect", "()V"},
};

}  // namespace

BrowserShell::BrowserShell() {
    engine::StaticMethodBridge* bridge = engine::StaticMethodBridge::getInstance();
    const auto on = [bridge](const std::pair<const char*, const char*>& method,
                             std::function<engine::BridgeValue(const Arguments&)> handler) {
        bridge->setHandler(kPlatform, method.first, method.second, std::move(handler));
    };
    on(kMethods[0], [](const Arguments& args) {
        openWebAddress(browserAddress(args[0].asString()));
        return engine::BridgeValue();
    });
    on(kMethods[1], [](const Arguments& args) {
        openMail(args[0].asString());
        return engine::BridgeValue();
    });
    // The publisher's other games are on its store page.
    on(kMethods[2], [](const Arguments&) {
        openWebAddress(browserAddress(frw::platform::settings::getInstance()->storeLink()));
        return engine::BridgeValue();
    });
    on(kMethods[3], [this](const Arguments&) {
        using frw::platform::SocialSystem_FacebookPostText;
        shareText(SocialSystem_FacebookPostText(frw::platform::kPostCaption),
                  SocialSystem_FacebookPostText(frw::platform::kPostDescription));
        _answers.push_back([] { Java_com_quillon_facebookwrapper_FacebookWrapper_onFbPostDone(nullptr, nullptr); });
        return engine::BridgeValue();
    });
    on(kMethods[4], [this](const Arguments&) {
        showNotice("Game service: offline (not available in the browser)");
        _answers.push_back([] {
            Java_com_quillon_swarmwrapper_SwarmWrapper_onSwarmLoginStarted(nullptr, nullptr);
            Java_com_quillon_swarmwrapper_SwarmWrapper_onSwarmLoginCanceled(nullptr, nullptr);
        });
        return engine::BridgeValue();
    });
}

BrowserShell::~BrowserShell() {
    engine::StaticMethodBridge* bridge = engine::StaticMethodBridge::getInstance();
    for (const auto& method : kMethods) bridge->removeHandler(kPlatform, method.first, method.second);
}

std::string browserAddress(const std::string& link) {
    const std::string app = kStoreApp;
    if (link.compare(0, app.size(), app) == 0) return kStoreWeb + link.substr(app.size());
    return link;
}

void BrowserShell::deliverAnswers() {
    std::vector<std::function<void()>> due;
    due.swap(_answers);
    for (const auto& answer : due) answer();
}

}  // namespace host
