#pragma once

#include <jni.h>

#include "engine/platform/StaticMethodBackend.h"

namespace host {

// The engine bridge's path to a real JVM: each call finds the class and the
// static method by name and JNI signature, calls it and deletes every local
// reference it made. A class or method that cannot be found, or an exception
// thrown by the method, is cleared so that the Java side never sees it; the
// call then reports "not found" or gives the result's empty value.
class JniStaticBackend : public engine::StaticMethodBackend {
public:
    // The JVM the library was loaded into (not owned).
    explicit JniStaticBackend(JavaVM* vm) : _vm(vm) {}

    // Runs on the calling thread; a thread the JVM does not know is attached
    // for the call and detached afterwards.
    bool invoke(const engine::StaticMethodCall& call, const engine::JniSignature& signature,
                engine::BridgeValue& result) override;

private:
    JavaVM* _vm;
};

}  // namespace host
