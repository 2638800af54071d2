#pragma once

#include <jni.h>

extern "C" {

// Called by the engine's Java renderer once its drawing surface is ready, with
// the surface size in pixels. The first call sets the window size and starts
// the game; a later call (the drawing context was recreated) reloads every
// texture and posts "event_come_to_foreground". Hosts without a JVM pass null
// for env and thiz.
JNIEXPORT void JNICALL Java_com_quillon_engine_EngineRenderer_nativeInit(JNIEnv* env, jobject thiz, jint width,
                                                                         jint height);
}
