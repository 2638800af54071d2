#pragma once

namespace engine {

// Debug-priority log lines. On Android they always go to the system log, which
// filters by priority itself; elsewhere they are printed on stderr as
// "D/<tag>: <text>" only once turned on (the desktop's --verbose).
void setDebugLogEnabled(bool enabled);
// Whether debug lines are printed off Android.
bool isDebugLogEnabled();
// Writes one debug line under `tag`.
void logDebug(const char* tag, const char* text);

}  // namespace engine
