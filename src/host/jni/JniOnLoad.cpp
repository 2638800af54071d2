#include <jni.h>

#include "engine/platform/StaticMethodBridge.h"
#include "host/jni/JniStaticBackend.h"

#include <memory>

namespace {

// The JVM that loaded the library and the bridge's path into it, kept while the library is loaded.
std::unique_ptr<host::JniStaticBackend> g_backend;

}  // namespace

// Keeps the JVM and sends the engine bridge's static calls into it. The JVM
// may call this once per library that depends on this one; every call after
// the first keeps the same JVM.
extern "C" JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void*) {
    if (!g_backend) g_backend = std::make_unique<host::JniStaticBackend>(vm);
    engine::StaticMethodBridge::getInstance()->setBackend(g_backend.get());
    return JNI_VERSION_1_6;
}

// Gives the bridge back to the desktop handlers before the JVM goes.
extern "C" JNIEXPORT void JNICALL JNI_OnUnload(JavaVM*, void*) {
    engine::StaticMethodBridge::getInstance()->setBackend(nullptr);
    g_backend.reset();
}
