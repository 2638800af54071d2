/*
 * Passes web, mail, advertising and memory requests to the Java shell, each with the JNI signature
 * its method must have.
 */
#include "frw/platform/detail/shell.h"
#include "frw/platform/platform.h"

namespace frw {
namespace platform {

// The Java method returns nothing, so the result tells that it was found, not that a page opened.
bool OpenUrl(const char* url) { return detail::callShell("OpenUrl", "(Ljava/lang/String;)V", {url}).found; }

void System_SendMail(const char*, const char* body) {
    detail::callShell("System_SendMail", "(Ljava/lang/String;)V", {body});
}

void SystemChartboost_init() {}

void SystemChartboost_free() {}

void SystemChartboost_showInterestitial() { detail::callShell("System_ChartboostShowInterestitial", "()V"); }

void SystemChartboost_showMoreGames() { detail::callShell("System_ChartboostShowMoreGames", "()V"); }

void System_ShowLoading() {}

void System_HideLoading() {}

// "()I" declares an int result, which is why the answer is read with asInt().
int System_MemoryUsed() { return detail::callShell("System_MemoryUsed", "()I").asInt(); }

int System_MemoryFree() { return detail::callShell("System_MemoryFree", "()I").asInt(); }

int System_MemoryTotal() { return detail::callShell("System_MemoryTotal", "()I").asInt(); }

}  // namespace platform
}  // namespace frw
