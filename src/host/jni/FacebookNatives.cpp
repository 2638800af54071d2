/*
 * Lets the Java side fetch the texts of a post one by one. Each getter names a fixed slot and goes
 * through one helper, which reads the slot from the platform layer and converts it to a Java
 * string. The two outcome callbacks do nothing.
 */
#include "host/jni/JavaNatives.h"

#include "frw/platform/platform.h"
#include "host/jni/JavaString.h"

namespace {

// The slot is read anew on each call, so Java gets what it holds at that moment. The result is
// null when the string cannot be created.
jstring postText(JNIEnv* env, frw::platform::PostSlot slot) {
    return host::newJavaString(env, frw::platform::SocialSystem_FacebookPostText(slot));
}

}  // namespace

extern "C" {

// The JVM finds these functions by name, package and class being spelled with underscores, so
// renaming one breaks its link to the Java method.
JNIEXPORT jstring JNICALL Java_com_quillon_facebookwrapper_FacebookWrapper_onFbPostMessage(JNIEnv* env, jobject) {
    return postText(env, frw::platform::kPostMessage);
}

JNIEXPORT jstring JNICALL Java_com_quillon_facebookwrapper_FacebookWrapper_onFbPostCaption(JNIEnv* env, jobject) {
    return postText(env, frw::platform::kPostCaption);
}

JNIEXPORT jstring JNICALL Java_com_quillon_facebookwrapper_FacebookWrapper_onFbPostURLApplication(JNIEnv* env,
                                                                                                  jobject) {
    return postText(env, frw::platform::kPostApplicationLink);
}

JNIEXPORT jstring JNICALL Java_com_quillon_facebookwrapper_FacebookWrapper_onFbPostDescription(JNIEnv* env, jobject) {
    return postText(env, frw::platform::kPostDescription);
}

JNIEXPORT jstring JNICALL Java_com_quillon_facebookwrapper_FacebookWrapper_onFbPostURLImage(JNIEnv* env, jobject) {
    return postText(env, frw::platform::kPostPictureLink);
}

JNIEXPORT jstring JNICALL Java_com_quillon_facebookwrapper_FacebookWrapper_onFbPostProp1Name(JNIEnv* env, jobject) {
    return postText(env, frw::platform::kPostProperty1Name);
}

JNIEXPORT jstring JNICALL Java_com_quillon_facebookwrapper_FacebookWrapper_onFbPostProp1Text(JNIEnv* env, jobject) {
    return postText(env, frw::platform::kPostProperty1Text);
}

JNIEXPORT jstring JNICALL Java_com_quillon_facebookwrapper_FacebookWrapper_onFbPostProp1Href(JNIEnv* env, jobject) {
    return postText(env, frw::platform::kPostProperty1Link);
}

// The desktop shell calls this and the error callback with null for both arguments, so a body
// added here must not rely on them.
JNIEXPORT void JNICALL Java_com_quillon_facebookwrapper_FacebookWrapper_onFbPostDone(JNIEnv*, jobject) {}

JNIEXPORT void JNICALL Java_com_quillon_facebookwrapper_FacebookWrapper_onFbPostError(JNIEnv*, jobject) {}
}
