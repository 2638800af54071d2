/*
 * Carries the engine's static method calls into a running JVM. A call gets the thread's JNI
 * environment, opens a local reference frame, looks up class and method by name, converts the
 * arguments, calls, and turns the answer into a bridge value. The parsed signature drives both
 * conversions, while its text form drives the lookup, so the two must describe the same method.
 * Java exceptions are cleared here and do not reach the engine.
 */
#include "host/jni/JniStaticBackend.h"

#include "host/jni/JavaString.h"

#include <vector>

namespace host {

namespace {

using Kind = engine::JniSignature::Kind;

// The current thread's JNI environment, attaching the thread when the JVM does not know it.
class ThreadEnv {
public:
    // Leaves the environment null when the JVM offers no JNI 1.6 environment or refuses to attach
    // the thread, so callers must check it.
    explicit ThreadEnv(JavaVM* vm) : _vm(vm) {
        void* env = nullptr;
        const jint status = vm->GetEnv(&env, JNI_VERSION_1_6);
        if (status == JNI_OK) {
            _env = static_cast<JNIEnv*>(env);
        } else if (status == JNI_EDETACHED && vm->AttachCurrentThread(&env, nullptr) == JNI_OK) {
            _env = static_cast<JNIEnv*>(env);
            _attached = true;
        }
    }
    ~ThreadEnv() {
        // Detaches only what the constructor attached. A thread the JVM already knew may have Java
        // frames below this call and must stay attached.
        if (_attached) _vm->DetachCurrentThread();
    }
    ThreadEnv(const ThreadEnv&) = delete;
    ThreadEnv& operator=(const ThreadEnv&) = delete;

    JNIEnv* get() const { return _env; }

private:
    JavaVM* _vm;
    JNIEnv* _env = nullptr;
    bool _attached = false;
};

// Fills the JNI arguments; strings become local references of the current frame.
bool toJavaArguments(JNIEnv* env, const engine::JniSignature& signature,
                     const std::vector<engine::BridgeValue>& arguments, std::vector<jvalue>& out) {
    // The parameter list sets the number of arguments, so the caller must supply at least one
    // value for each parameter.
    const auto& kinds = signature.getParameters();
    // One slot per parameter, zeroed first, since a case below writes just the union member of its
    // own kind.
    out.assign(kinds.size(), jvalue{});
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        const engine::BridgeValue& value = arguments[i];
        jvalue& slot = out[i];
        switch (kinds[i]) {
            case Kind::Boolean:
                slot.z = value.asBool() ? JNI_TRUE : JNI_FALSE;
                break;
            case Kind::Byte:
                slot.b = static_cast<jbyte>(value.asInt());
                break;
            case Kind::Char:
                slot.c = static_cast<jchar>(value.asInt());
                break;
            case Kind::Short:
                slot.s = static_cast<jshort>(value.asInt());
                break;
            case Kind::Int:
                slot.i = static_cast<jint>(value.asInt());
                break;
            case Kind::Long:
                slot.j = static_cast<jlong>(value.asLong());
                break;
            case Kind::Float:
                slot.f = static_cast<jfloat>(value.asDouble());
                break;
            case Kind::Double:
                slot.d = static_cast<jdouble>(value.asDouble());
                break;
            case Kind::String:
                slot.l = newJavaString(env, value.asString());
                // A null here means the JVM could not create the string; its exception is already
                // cleared, so the return value is the only sign of it.
                if (!slot.l) return false;
                break;
            case Kind::Void:
                // Void is valid as a result but not as a parameter.
                return false;
        }
    }
    return true;
}

// JNI has a separate call function for each result type, and the one chosen must match the
// method's real return type. The narrow integer kinds widen to int, and float widens to double. An
// exception may still be pending on return; the caller has to clear it.
engine::BridgeValue callStatic(JNIEnv* env, jclass type, jmethodID method, Kind result, const jvalue* args) {
    switch (result) {
        case Kind::Void:
            env->CallStaticVoidMethodA(type, method, args);
            return engine::BridgeValue();
        case Kind::Boolean:
            return engine::BridgeValue(env->CallStaticBooleanMethodA(type, method, args) == JNI_TRUE);
        case Kind::Byte:
            return engine::BridgeValue(static_cast<int>(env->CallStaticByteMethodA(type, method, args)));
        case Kind::Char:
            return engine::BridgeValue(static_cast<int>(env->CallStaticCharMethodA(type, method, args)));
        case Kind::Short:
            return engine::BridgeValue(static_cast<int>(env->CallStaticShortMethodA(type, method, args)));
        case Kind::Int:
            return engine::BridgeValue(static_cast<int>(env->CallStaticIntMethodA(type, method, args)));
        case Kind::Long:
            return engine::BridgeValue(static_cast<long long>(env->CallStaticLongMethodA(type, method, args)));
        case Kind::Float:
            return engine::BridgeValue(static_cast<double>(env->CallStaticFloatMethodA(type, method, args)));
        case Kind::Double:
            return engine::BridgeValue(static_cast<double>(env->CallStaticDoubleMethodA(type, method, args)));
        case Kind::String: {
            jobject text = env->CallStaticObjectMethodA(type, method, args);
            // With an exception pending the returned reference means nothing, and the string
            // functions may not be called, so this leaves before converting.
            if (env->ExceptionCheck()) return engine::BridgeValue();
            return engine::BridgeValue(fromJavaString(env, static_cast<jstring>(text)));
        }
    }
    return engine::BridgeValue();
}

}  // namespace

// Returns whether the method was found, not whether it ran well: a method that throws still gives
// true, with an empty result. False means there was no environment, no local frame, or no such
// class or method.
bool JniStaticBackend::invoke(const engine::StaticMethodCall& call, const engine::JniSignature& signature,
                              engine::BridgeValue& result) {
    // Declared first so that it is destroyed last: the local frame is popped before the thread can
    // be detached.
    ThreadEnv thread(_vm);
    JNIEnv* env = thread.get();
    if (!env) return false;
    // One local frame holds the class, the string arguments and a string result;
    // popping it deletes them all, whatever path the call takes.
    if (env->PushLocalFrame(static_cast<jint>(signature.getParameters().size()) + 4) != JNI_OK) {
        env->ExceptionClear();
        return false;
    }
    bool found = false;
    jclass type = env->FindClass(call.className.c_str());
    // A failed class lookup leaves an exception pending, so the method lookup is skipped. Either
    // failure ends in the same clearing below.
    jmethodID method = type ? env->GetStaticMethodID(type, call.methodName.c_str(), call.signature.c_str()) : nullptr;
    if (!method) {
        env->ExceptionClear();
    } else {
        found = true;
        std::vector<jvalue> args;
        // If an argument cannot be converted, the method is not called and result keeps the value
        // the caller passed in.
        if (toJavaArguments(env, signature, call.arguments, args)) {
            result = callStatic(env, type, method, signature.getResult(), args.data());
        }
        // An exception thrown by the method stays on this side; the answer is then empty.
        if (env->ExceptionCheck()) {
            env->ExceptionClear();
            result = engine::BridgeValue();
        }
    }
    // Null is passed because no reference has to survive the frame: a string result has already
    // been copied into the bridge value.
    env->PopLocalFrame(nullptr);
    return found;
}

}  // namespace host
