/*
 * Stands in for the Java side of the game's platform calls on a desktop. Construction registers
 * one handler per method with the static method bridge and a scheduler entry that runs every
 * frame. A handler reports the request at once and, where the real service would call back, queues
 * a closure; the next delivery runs the closures, which call the same native functions the Java
 * shell uses. Web and mail requests start an opener process instead, whose id is kept until the
 * process has ended and been collected. Handlers and closures capture this object, so they must
 * not outlive it.
 */
#include "host/jni/DesktopShell.h"

#include "engine/base/Ref.h"
#include "engine/director/Director.h"
#include "engine/platform/StaticMethodBridge.h"
#include "engine/sched/Scheduler.h"
#include "frw/platform/platform.h"
#include "host/jni/JavaNatives.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cstdio>
#include <fstream>
#include <utility>

// posix_spawnp takes the environment explicitly; passing this one lets the opener inherit the
// game's.
extern char** environ;

namespace host {

namespace {

using engine::BridgeValue;
using Arguments = std::vector<BridgeValue>;

constexpr const char* kPlatform = "com/quillon/platform/Platform";
constexpr const char* kPumpKey = "desktop shell answers";

// The scheduler's handle on the shell.
class Pump : public engine::Ref {};

// Keeps letters, digits and "-._~" and writes any other byte as % and two hex digits. It works on
// bytes, not characters, so a space becomes %20 and a UTF-8 "é" becomes %C3%A9.
std::string percentEncoded(const std::string& text) {
    static const char digits[] = "0123456789ABCDEF";
    std::string out;
    for (const char c : text) {
        // Where char is signed, bytes from 0x80 up are negative, and shifting one would index
        // outside the digits.
        const auto byte = static_cast<unsigned char>(c);
        const bool plain = (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') ||
                           (byte >= '0' && byte <= '9') || byte == '-' || byte == '.' || byte == '_' || byte == '~';
        if (plain) {
            out += c;
        } else {
            out += '%';
            out += digits[byte >> 4];
            out += digits[byte & 0x0F];
        }
    }
    return out;
}

// Trims the end of the line only, leaving leading blanks: "Acme Ltd " gives "Acme Ltd". A missing
// file, an empty file and a blank first line all give the empty text.
std::string firstLine(const std::string& path) {
    std::ifstream in(path);
    std::string line;
    if (!in || !std::getline(in, line)) return "";
    const auto end = line.find_last_not_of(" \t\r\n");
    return end == std::string::npos ? "" : line.substr(0, end + 1);
}

// Indexed by post slot number, so the order must follow the slots and there must be at least as
// many names as slots.
std::vector<std::string> postSlotNames() {
    return {"message",      "caption",       "application link", "description",
            "picture link", "property name", "property text",    "property link"};
}

}  // namespace

// The interval of 0 makes the entry run every frame. The pump exists so that the scheduler has an
// engine object as target, since the shell itself is not one.
DesktopShell::DesktopShell(DesktopShellOptions options) : _options(std::move(options)), _pump(new Pump()) {
    registerHandlers();
    engine::Director::getInstance()->getScheduler()->schedule(
        _pump, kPumpKey, [this](float) { deliverAnswers(); }, 0.0f, false);
}

// The scheduler entry goes first because its closure calls back into this object, and the pump is
// released only once nothing is scheduled on it. Openers are collected without waiting, so a
// browser still running does not hold up the exit.
DesktopShell::~DesktopShell() {
    engine::Director::getInstance()->getScheduler()->unscheduleAllForTarget(_pump);
    _pump->release();
    engine::StaticMethodBridge* bridge = engine::StaticMethodBridge::getInstance();
    for (const auto& method : _methods) bridge->removeHandler(kPlatform, method.first, method.second);
    reapOpeners(false);
}

void DesktopShell::registerHandlers() {
    engine::StaticMethodBridge* bridge = engine::StaticMethodBridge::getInstance();
    // Notes each name and signature as it registers them, because the destructor needs both to
    // remove the handler. A handler set without going through here would stay in the bridge with a
    // dangling pointer to the shell.
    const auto on = [this, bridge](const char* method, const char* signature,
                                   std::function<BridgeValue(const Arguments&)> handler) {
        bridge->setHandler(kPlatform, method, signature, std::move(handler));
        _methods.emplace_back(method, signature);
    };
    // Builds handlers that just report a fixed text and queue no answer. The text is kept as a
    // pointer, so it must be a string literal or live as long as the handler.
    const auto notice = [this](const char* text) {
        return [this, text](const Arguments&) {
            say(text);
            return BridgeValue();
        };
    };

    on("SocialSystem_Connect", "()V", [this](const Arguments&) {
        say(_options.refuse ? "social service: login refused" : "social service: player logged in");
        later([this] {
            Java_com_quillon_swarmwrapper_SwarmWrapper_onSwarmLoginStarted(nullptr, nullptr);
            // The flag changes on delivery, not on request, and before the outcome is announced,
            // so a game that asks for the login state from within that call already gets the new
            // one.
            _loggedIn = !_options.refuse;
            if (_loggedIn) {
                Java_com_quillon_swarmwrapper_SwarmWrapper_onSwarmUserLoggedIn(nullptr, nullptr);
            } else {
                Java_com_quillon_swarmwrapper_SwarmWrapper_onSwarmLoginCanceled(nullptr, nullptr);
            }
        });
        return BridgeValue();
    });
    on("SocialSystem_IsConnectedAndLogged", "()Z", [this](const Arguments&) { return BridgeValue(_loggedIn); });
    on("SocialSystem_ShowDashboard", "()V", notice("social service: dashboard"));
    on("SocialSystem_AchievementsShow", "()V", notice("social service: achievements"));
    on("SocialSystem_LeaderboardShow", "(I)V", [this](const Arguments& args) {
        say("social service: leaderboard " + std::to_string(args[0].asInt()));
        return BridgeValue();
    });
    // The arguments follow the order of the signature: the leaderboard first, then the score.
    on("SocialSystem_LeaderboardReportScore", "(II)V", [this](const Arguments& args) {
        say("social service: score " + std::to_string(args[1].asInt()) + " for leaderboard " +
            std::to_string(args[0].asInt()) + (_options.refuse ? " refused" : " accepted"));
        later([this] {
            if (_options.refuse) {
                Java_com_quillon_swarmwrapper_SwarmWrapper_onSwarmSetScoreLeaderboardFailed(nullptr, nullptr);
            } else {
                Java_com_quillon_swarmwrapper_SwarmWrapper_onSwarmSetScoreLeaderboardDone(nullptr, nullptr);
            }
        });
        return BridgeValue();
    });
    on("SocialSystem_AchievementsSubmit", "(I)V", [this](const Arguments& args) {
        const int id = args[0].asInt();
        say("social service: achievement " + std::to_string(id) + (_options.refuse ? " refused" : " unlocked"));
        // The id is captured by value, since the argument list belongs to a call that is over when
        // the answer runs.
        later([this, id] {
            if (_options.refuse) {
                Java_com_quillon_swarmwrapper_SwarmWrapper_onSwarmAchievementsError(nullptr, nullptr, id);
            } else {
                Java_com_quillon_swarmwrapper_SwarmWrapper_onSwarmAchievementsUnLock(nullptr, nullptr, id);
            }
        });
        return BridgeValue();
    });
    on("SocialSystem_FacebookAlloc", "()V", notice("social network: ready"));
    on("SocialSystem_FacebookPost", "()V", [this](const Arguments&) {
        // The Java shell reads the texts back through the natives; here they are read directly.
        const std::vector<std::string> names = postSlotNames();
        std::string post = _options.refuse ? "social network: post failed" : "social network: post";
        for (int slot = 0; slot < frw::platform::kPostSlotCount; ++slot) {
            // The texts are read during the request, so the report shows the post as it was asked
            // for, even if the slots change before the answer. Empty slots are left out.
            const std::string& text = frw::platform::SocialSystem_FacebookPostText(slot);
            if (!text.empty()) post += "\n  " + names[static_cast<std::size_t>(slot)] + ": " + text;
        }
        say(post);
        later([this] {
            if (_options.refuse) {
                Java_com_quillon_facebookwrapper_FacebookWrapper_onFbPostError(nullptr, nullptr);
            } else {
                Java_com_quillon_facebookwrapper_FacebookWrapper_onFbPostDone(nullptr, nullptr);
            }
        });
        return BridgeValue();
    });
    on("OpenUrl", "(Ljava/lang/String;)V", [this](const Arguments& args) {
        say("web page: " + args[0].asString());
        open(args[0].asString());
        return BridgeValue();
    });
    on("System_SendMail", "(Ljava/lang/String;)V", [this](const Arguments& args) {
        say("mail: " + args[0].asString());
        // The text becomes the body of a mail without a recipient. Encoding keeps characters such
        // as & and # from ending the body early.
        open("mailto:?body=" + percentEncoded(args[0].asString()));
        return BridgeValue();
    });
    on("System_ChartboostShowInterestitial", "()V", notice("advertising: interstitial"));
    on("System_ChartboostShowMoreGames", "()V", notice("advertising: more games"));
}

void DesktopShell::deliverAnswers() {
    // An answer can lead the game to a new request, which appends to the queue. Running them from
    // a swapped-out list keeps that append from invalidating the loop and leaves the new answer
    // for the next frame.
    std::vector<std::function<void()>> due;
    due.swap(_answers);
    for (const auto& answer : due) answer();
    reapOpeners(false);
}

void DesktopShell::reapOpeners(bool wait) {
    std::vector<pid_t> running;
    for (const pid_t pid : _openers) {
        int status = 0;
        // With WNOHANG, waitpid returns 0 while the child still runs, and only those ids are kept.
        // An ended child, or one that can no longer be waited for, drops out. Without WNOHANG the
        // call blocks and does not return 0, so the list ends empty.
        if (waitpid(pid, &status, wait ? 0 : WNOHANG) == 0) running.push_back(pid);
    }
    _openers.swap(running);
}

void DesktopShell::later(std::function<void()> answer) { _answers.push_back(std::move(answer)); }

void DesktopShell::say(const std::string& text) const {
    if (!_options.verbose) return;
    std::printf("shell: %s\n", text.c_str());
    std::fflush(stdout);
}

void DesktopShell::open(const std::string& address) {
    // An address the opener would take for one of its options opens nothing.
    if (address.empty() || address[0] == '-') {
        say("nothing opened: not an address");
        return;
    }
    // The argument vector needs writable char pointers, so program and address are copied into
    // local strings that outlive the spawn call.
    std::string program = _options.opener;
    std::string argument = address;
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t pid = 0;
    // A failure comes back as a nonzero error number rather than as -1.
    if (posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ) != 0) {
        say("nothing opened: " + program + " cannot be started");
        return;
    }
    // The id has to be kept, as an ended child stays a zombie until it is waited for.
    _openers.push_back(pid);
}

// Only the first slash splits the name: "ACME/X1/b" gives manufacturer "ACME" and model "X1/b".
// The file names are appended to dmiDir directly, so it has to end with a slash.
void setDesktopDeviceName(const std::optional<std::string>& deviceName, const std::string& dmiDir) {
    std::string manufacturer;
    std::string model;
    if (deviceName) {
        const auto slash = deviceName->find('/');
        manufacturer = deviceName->substr(0, slash);
        if (slash != std::string::npos) model = deviceName->substr(slash + 1);
    } else {
        manufacturer = firstLine(dmiDir + "sys_vendor");
        model = firstLine(dmiDir + "product_name");
    }
    frw::platform::OS_SetSystemProperty("ro.product.manufacturer", manufacturer.c_str());
    frw::platform::OS_SetSystemProperty("ro.product.model", model.c_str());
}

}  // namespace host
