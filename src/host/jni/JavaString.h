#pragma once

#include <jni.h>

#include <string>

namespace host {

// A new local Java string holding UTF-8 text. Built from UTF-16 rather than
// with NewStringUTF, whose "modified UTF-8" a four-byte character or a stray
// byte would break; malformed sequences become U+FFFD. Null when the JVM is
// out of memory (its exception is cleared).
jstring newJavaString(JNIEnv* env, const std::string& text);

// The UTF-8 text of a Java string; a lone surrogate becomes U+FFFD, null the empty text.
std::string fromJavaString(JNIEnv* env, jstring text);

}  // namespace host
