/*
 * Forwards the social gaming and social-network requests to static methods of the Java shell;
 * requests this platform does not serve return at once. Post texts take a detour:
 * SocialSystem_FacebookSetMessage stores them in one shared array, SocialSystem_FacebookPost
 * passes no arguments, and the texts are then fetched slot by slot with
 * SocialSystem_FacebookPostText. The message must therefore be set before the post is requested.
 */
#include "frw/platform/detail/shell.h"
#include "frw/platform/platform.h"

#include <array>

namespace frw {
namespace platform {

namespace {

// Built on first use with every slot empty, so a slot read before any message is set gives an
// empty text.
std::array<std::string, kPostSlotCount>& postTexts() {
    static std::array<std::string, kPostSlotCount> texts;
    return texts;
}

// "()V" is the JNI signature of a method that takes nothing and returns nothing.
void callVoid(const char* method) { detail::callShell(method, "()V"); }

}  // namespace

void SocialSystem_Connect() { callVoid("SocialSystem_Connect"); }

void SocialSystem_AuthPlayer() { callVoid("SocialSystem_Connect"); }

void SocialSystem_AuthPlayerAgain() {}

bool SocialSystem_IsLocalPlayerAuthenticated() { return false; }

const char* SocialSystem_PlayerAlias() { return ""; }

void SocialSystem_Panel() { callVoid("SocialSystem_ShowDashboard"); }

bool SocialSystem_IsConnectedAndLogged() {
    return detail::callShell("SocialSystem_IsConnectedAndLogged", "()Z").asBool();
}

void SocialSystem_LeaderboardReportScore(int score, const char* board) {
    // The argument order must match the Java method, as both are plain ints: score 1200 for board
    // "5213" is sent as 5213, 1200.
    detail::callShell("SocialSystem_LeaderboardReportScore", "(II)V", {detail::idNumber(board), score});
}

void SocialSystem_LeaderboardShow(const char* board) {
    detail::callShell("SocialSystem_LeaderboardShow", "(I)V", {detail::idNumber(board)});
}

void SocialSystem_AchievementsShow() { callVoid("SocialSystem_AchievementsShow"); }

void SocialSystem_AchievementsSubmit(const char* id, double) {
    detail::callShell("SocialSystem_AchievementsSubmit", "(I)V", {detail::idNumber(id)});
}

void SocialSystem_AchievementsReset() {}

void SocialSystem_FacebookAlloc() { callVoid("SocialSystem_FacebookAlloc"); }

void SocialSystem_FacebookDealloc() {}

bool SocialSystem_FacebookIsVisible() { return false; }

void SocialSystem_FacebookSetMessage(const char* message, const char* pictureLink, const char* caption,
                                     const char* description, const char* applicationLink, const char* property1Name,
                                     const char* property1Text, const char* property1Link) {
    auto& texts = postTexts();
    // Slots are addressed by name because the parameters come in another order: pictureLink is the
    // second parameter but goes to slot 4.
    texts[kPostMessage] = message ? message : "";
    texts[kPostPictureLink] = pictureLink ? pictureLink : "";
    texts[kPostCaption] = caption ? caption : "";
    texts[kPostDescription] = description ? description : "";
    texts[kPostApplicationLink] = applicationLink ? applicationLink : "";
    texts[kPostProperty1Name] = property1Name ? property1Name : "";
    texts[kPostProperty1Text] = property1Text ? property1Text : "";
    texts[kPostProperty1Link] = property1Link ? property1Link : "";
}

void SocialSystem_FacebookPost() { callVoid("SocialSystem_FacebookPost"); }

const std::string& SocialSystem_FacebookPostText(int slot) {
    static const std::string none;
    // Slots 0 to 7 pass; -1 and 8 get the shared empty text, whose static storage keeps the
    // reference valid.
    if (slot < 0 || slot >= kPostSlotCount) return none;
    return postTexts()[static_cast<std::size_t>(slot)];
}

}  // namespace platform
}  // namespace frw
