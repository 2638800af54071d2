// Native side of the JVM test: lets the Java test make the library's
// outgoing calls and see the callbacks its natives dispatch.
#include <jni.h>

#include "engine/director/Director.h"
#include "frw/callback/listener.h"
#include "frw/callback/manager.h"
#include "frw/core/director.h"
#include "frw/platform/platform.h"
#include "host/jni/JavaString.h"

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace {

using frw::callback::manager;
using Texts = std::vector<const char*>;

// Writes down every dispatch of the kinds the natives use, as "Kind" or "Kind:parameter".
class Recorder : public frw::callback::listener {
public:
    // Kinds are compared by pointer, and both listen() and onCallback() walk this one table, so a
    // kind added here is subscribed and named together.
    const std::vector<std::pair<manager*, const char*>> kinds = {
        {manager::SocialConnected(), "SocialConnected"},
        {manager::SocialLogout(), "SocialLogout"},
        {manager::SocialLeaderboardReportDone(), "SocialLeaderboardReportDone"},
        {manager::SocialLeaderboardReportError(), "SocialLeaderboardReportError"},
        {manager::SocialAchievementUnlock(), "SocialAchievementUnlock"},
        {manager::SocialAchievementError(), "SocialAchievementError"},
        {manager::PauseOn(), "PauseOn"},
        {manager::PauseOff(), "PauseOff"},
    };

    void listen() {
        for (const auto& kind : kinds) *kind.first += this;
    }

    // Dispatches gather in one text until take() is called: PauseOn followed by PauseOff gives
    // "PauseOn|PauseOff". A kind outside the table leaves the text as it was.
    void onCallback(manager* kind) override {
        for (const auto& known : kinds) {
            if (known.first != kind) continue;
            std::string event = known.second;
            // Just the first parameter is written down, and the emptiness test must come before
            // the index 0.
            if (!kind->_params.empty()) event += ":" + kind->_params[0];
            // A nonzero _dt becomes visible in the text: PauseOn would read "PauseOn with a frame
            // time" and no longer match its plain name.
            if (kind->_dt != 0.0f) event += " with a frame time";
            if (!_events.empty()) _events += "|";
            _events += event;
        }
    }

    // Hands over the gathered text and leaves an empty one behind, so an event is reported once.
    std::string take() { return std::exchange(_events, std::string()); }

private:
    std::string _events;
};

// Built on first use, so the callback kinds are asked for then and not while the library loads.
// The static object outlives the call, which the subscriptions need because they are given its
// address.
Recorder& recorder() {
    static Recorder instance;
    return instance;
}

std::string yes(bool value) { return value ? "true" : "false"; }

using Call = std::function<std::string(const Texts&)>;

// A call without an answer.
Call silent(std::function<void(const Texts&)> call) {
    // The callable is captured by value, because the parameter is gone by the time the returned
    // wrapper runs.
    return [call](const Texts& a) {
        call(a);
        return std::string();
    };
}

// The outgoing calls by name, each taking the Java test's texts.
const std::map<std::string, Call>& outgoing() {
    namespace p = frw::platform;
    // Built once, on the first lookup. The entries read their texts with at(), so a missing
    // argument throws std::out_of_range instead of reading past the end. The score goes through
    // std::stoi, so its text must be non-null and start with a number.
    static const std::map<std::string, Call> calls = {
        {"SocialSystem_Connect", silent([](const Texts&) { p::SocialSystem_Connect(); })},
        {"SocialSystem_AuthPlayer", silent([](const Texts&) { p::SocialSystem_AuthPlayer(); })},
        {"SocialSystem_Panel", silent([](const Texts&) { p::SocialSystem_Panel(); })},
        {"SocialSystem_IsConnectedAndLogged", [](const Texts&) { return yes(p::SocialSystem_IsConnectedAndLogged()); }},
        {"SocialSystem_LeaderboardReportScore",
         silent([](const Texts& a) { p::SocialSystem_LeaderboardReportScore(std::stoi(a.at(0)), a.at(1)); })},
        {"SocialSystem_LeaderboardShow", silent([](const Texts& a) { p::SocialSystem_LeaderboardShow(a.at(0)); })},
        {"SocialSystem_AchievementsShow", silent([](const Texts&) { p::SocialSystem_AchievementsShow(); })},
        {"SocialSystem_AchievementsSubmit",
         silent([](const Texts& a) { p::SocialSystem_AchievementsSubmit(a.at(0), 100.0); })},
        {"SocialSystem_FacebookAlloc", silent([](const Texts&) { p::SocialSystem_FacebookAlloc(); })},
        {"SocialSystem_FacebookSetMessage", silent([](const Texts& a) {
             p::SocialSystem_FacebookSetMessage(a.at(0), a.at(1), a.at(2), a.at(3), a.at(4), a.at(5), a.at(6), a.at(7));
         })},
        {"SocialSystem_FacebookPost", silent([](const Texts&) { p::SocialSystem_FacebookPost(); })},
        {"OpenUrl", [](const Texts& a) { return yes(p::OpenUrl(a.at(0))); }},
        {"System_SendMail", silent([](const Texts& a) { p::System_SendMail(a.at(0), a.at(1)); })},
        {"SystemChartboost_showInterestitial", silent([](const Texts&) { p::SystemChartboost_showInterestitial(); })},
        {"SystemChartboost_showMoreGames", silent([](const Texts&) { p::SystemChartboost_showMoreGames(); })},
        {"System_MemoryUsed", [](const Texts&) { return std::to_string(p::System_MemoryUsed()); }},
        {"System_MemoryFree", [](const Texts&) { return std::to_string(p::System_MemoryFree()); }},
        {"System_MemoryTotal", [](const Texts&) { return std::to_string(p::System_MemoryTotal()); }},
    };
    return calls;
}

// Runs an outgoing call `times` times in one native frame; the answer of the last one.
std::string run(JNIEnv* env, jstring function, jobjectArray arguments, int times) {
    // Owns the characters that the pointers in texts refer to, so it has to live until the last
    // call has returned.
    std::vector<std::string> storage;
    std::vector<bool> isNull;
    // A null array counts as no arguments.
    const jsize count = arguments ? env->GetArrayLength(arguments) : 0;
    for (jsize i = 0; i < count; ++i) {
        auto text = static_cast<jstring>(env->GetObjectArrayElement(arguments, i));
        // Null is noted separately because a std::string cannot tell a null Java string from an
        // empty one.
        isNull.push_back(text == nullptr);
        storage.push_back(host::fromJavaString(env, text));
        // Released in each round, so a long array does not fill the local reference table.
        env->DeleteLocalRef(text);
    }
    Texts texts;
    // The pointers are taken only once storage is complete: a later push_back could move the
    // strings and leave earlier c_str() results dangling.
    for (std::size_t i = 0; i < storage.size(); ++i) texts.push_back(isNull[i] ? nullptr : storage[i].c_str());
    const auto found = outgoing().find(host::fromJavaString(env, function));
    if (found == outgoing().end()) return "no such call";
    std::string answer;
    // All rounds share one native frame, so a local reference that a call leaves behind stays in
    // the table until control returns to Java; a large count makes such a leak show. With a count
    // of 0 or less nothing runs and the answer is empty.
    for (int i = 0; i < times; ++i) answer = found->second(texts);
    return answer;
}

// One entry of two null pointers, as a C++ array needs at least one element; it defines no real
// scene.
const frw::core::SceneDefinition kNoScenes[] = {{nullptr, nullptr}};

}  // namespace

extern "C" {

// Subscribes the recorder and makes a framework director for the pause natives.
JNIEXPORT void JNICALL Java_jnitest_Probe_start(JNIEnv*, jclass) {
    // A director that already exists is kept.
    if (!frw::core::director::getInstance()) frw::core::director::create(new frw::core::director("JNI", kNoScenes));
    recorder().listen();
}

// The dispatches since the last call, joined with "|".
JNIEXPORT jstring JNICALL Java_jnitest_Probe_events(JNIEnv* env, jclass) {
    // Reading also clears the record: a second call with no dispatch in between returns an empty
    // string.
    return host::newJavaString(env, recorder().take());
}

// Whether the engine director is paused.
JNIEXPORT jboolean JNICALL Java_jnitest_Probe_paused(JNIEnv*, jclass) {
    return engine::Director::getInstance()->isPaused() ? JNI_TRUE : JNI_FALSE;
}

// Makes one outgoing call by its function name; its answer as text.
JNIEXPORT jstring JNICALL Java_jnitest_Probe_call(JNIEnv* env, jclass, jstring function, jobjectArray arguments) {
    return host::newJavaString(env, run(env, function, arguments, 1));
}

// Makes the same outgoing call many times inside one native call.
JNIEXPORT jstring JNICALL Java_jnitest_Probe_repeat(JNIEnv* env, jclass, jstring function, jobjectArray arguments,
                                                    jint times) {
    return host::newJavaString(env, run(env, function, arguments, times));
}
}
