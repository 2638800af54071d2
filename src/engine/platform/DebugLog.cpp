/*
 * Writes tagged debug lines to the Android log or to stderr; the flag, off at start, matters only
 * for stderr.
 */
#include "engine/platform/DebugLog.h"

#ifdef __ANDROID__
#include <android/log.h>
#else
#include <cstdio>
#endif

namespace engine {

namespace {

bool g_debugLogEnabled = false;

}  // namespace

void setDebugLogEnabled(bool enabled) { g_debugLogEnabled = enabled; }

bool isDebugLogEnabled() { return g_debugLogEnabled; }

void logDebug(const char* tag, const char* text) {
#ifdef __ANDROID__
    // Passing the text through %s keeps percent signs in it from being read as format directives.
    __android_log_print(ANDROID_LOG_DEBUG, tag, "%s", text);
#else
    if (g_debugLogEnabled) std::fprintf(stderr, "D/%s: %s\n", tag, text);
#endif
}

}  // namespace engine
