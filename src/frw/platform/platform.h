#pragma once

#include "engine/platform/Application.h"

#include <string>

namespace frw {
namespace platform {

// What only the Java shell of the application can do: the social gaming
// service, social-network posts, web pages, e-mail, advertising and device
// information. Outgoing calls reach static methods of the shell's class
// "com/quillon/platform/Platform" through the engine's static-method bridge;
// a method the shell lacks makes its call do nothing (results are then 0 or
// false). Engine thread only.

// --- Social gaming service ---

// Asks the shell to log the player in; the answer arrives as SocialConnected or SocialLogout.
void SocialSystem_Connect();
// Same as SocialSystem_Connect.
void SocialSystem_AuthPlayer();
// Nothing on this platform.
void SocialSystem_AuthPlayerAgain();
// Always false on this platform (the service's own state is asked with IsConnectedAndLogged).
bool SocialSystem_IsLocalPlayerAuthenticated();
// Always the empty text on this platform.
const char* SocialSystem_PlayerAlias();
// Opens the service's dashboard.
void SocialSystem_Panel();
// Whether the player is logged in to the service; false when the shell cannot tell.
bool SocialSystem_IsConnectedAndLogged();
// Reports a score to a leaderboard given by its decimal id text (null or
// garbage counts as 0); the shell receives the board first, then the score.
// The answer arrives as SocialLeaderboardReportDone or SocialLeaderboardReportError.
void SocialSystem_LeaderboardReportScore(int score, const char* board);
// Shows a leaderboard given by its decimal id text.
void SocialSystem_LeaderboardShow(const char* board);
// Shows the player's achievements.
void SocialSystem_AchievementsShow();
// Reports an achievement, by its decimal id text, as reached; percent is not
// passed on. The answer arrives as SocialAchievementUnlock or SocialAchievementError.
void SocialSystem_AchievementsSubmit(const char* id, double percent);
// Nothing on this platform.
void SocialSystem_AchievementsReset();

// --- Social network ---

// Prepares the shell's social-network client.
void SocialSystem_FacebookAlloc();
// Nothing on this platform.
void SocialSystem_FacebookDealloc();
// Always false on this platform.
bool SocialSystem_FacebookIsVisible();
// The slots of a post, in the order the shell reads them back.
enum PostSlot {
    kPostMessage = 0,
    kPostCaption = 1,
    kPostApplicationLink = 2,
    kPostDescription = 3,
    kPostPictureLink = 4,
    kPostProperty1Name = 5,
    kPostProperty1Text = 6,
    kPostProperty1Link = 7,
    kPostSlotCount = 8,
};
// Fills the eight post texts (null stores the empty text). They stay as they
// are until the next call, since the shell reads them after FacebookPost.
void SocialSystem_FacebookSetMessage(const char* message, const char* pictureLink, const char* caption,
                                     const char* description, const char* applicationLink, const char* property1Name,
                                     const char* property1Text, const char* property1Link);
// Asks the shell to post the texts last set.
void SocialSystem_FacebookPost();
// The text of a post slot (0 to 7); the empty text for any other slot.
const std::string& SocialSystem_FacebookPostText(int slot);

// --- Web, e-mail, advertising, memory ---

// Opens a web page; true when the shell has the method.
bool OpenUrl(const char* url);
// Opens the mail program with `body`; the subject is not passed on.
void System_SendMail(const char* subject, const char* body);
// Nothing on this platform.
void SystemChartboost_init();
void SystemChartboost_free();
// Shows a full-screen advertisement; the shell pauses and resumes the director around it.
void SystemChartboost_showInterestitial();
// Shows the page of more games.
void SystemChartboost_showMoreGames();
// Nothing on this platform.
void System_ShowLoading();
void System_HideLoading();
// Memory figures of the shell; 0 when it cannot tell.
int System_MemoryUsed();
int System_MemoryFree();
int System_MemoryTotal();

// --- Device ---

// "manufacturer/model" from the system properties "ro.product.manufacturer"
// and "ro.product.model" (an empty one stays empty); "N/A" when both are empty.
std::string OS_GetDeviceName();
// A system property of the device; the empty text when it has none. Values set
// with OS_SetSystemProperty come first; on Android the system's own are read otherwise.
std::string OS_GetSystemProperty(const char* name);
// Sets a system property for this process (how desktop hosts and tests give the device's names).
void OS_SetSystemProperty(const char* name, const char* value);
// Forgets every property set with OS_SetSystemProperty.
void OS_ClearSystemProperties();
bool Is_Android();
bool Is_iOS();
// 20 for a screen 240 pixels wide, 21 for 320, 22 for 480 or more, else 0 (also without a screen).
int GetDeviceType();
// Writable directory + "/" + name.
std::string GetDocumentFile(const char* name);
// "1.0".
const char* GetBuildVersion();
// The engine application's current language.
engine::LanguageType GetLanguage();

// --- Offered by other platforms only; here they do nothing and report nothing ---

bool RegistryCreateVariable(const char* name);
void RegistrySetVariable(const char* name, int value);
void RegistrySetVariable(const char* name, float value);
void RegistrySetVariable(const char* name, const char* value);
void RegistrySetVariable(const char* name, const void* data, int size);
// Each returns false and leaves the output untouched.
bool RegistryGetVariable(const char* name, int& value);
bool RegistryGetVariable(const char* name, float& value);
bool RegistryGetVariable(const char* name, std::string& value);
bool RegistryGetVariable(const char* name, void* data, int size);
void RegistryRemoveVariable(const char* name);
// Null, with size 0.
void* WebGrabFile(const char* url, int& size);
void WebGrabFileAsync(const char* url);
void SystemiAD_init();
void SystemiAD_show();
void SystemiAD_hide();
void SystemiAD_free();
bool SystemiAD_isEnable();
// 0.
int SystemiAD_height();

}  // namespace platform
}  // namespace frw
