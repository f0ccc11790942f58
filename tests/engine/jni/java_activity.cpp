#include "tests/engine/jni/java_activity.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace engine::test {

JavaActivity::JavaActivity() : env_(MainEnv()) {
    std::string path = TOUCHLINE_HOST_ACTIVITY_CLASS;
    for (char& c : path) {
        if (c == '.') c = '/';
    }
    const jclass local = env_.FindClass(path.c_str());
    ExpectNoException();
    class_ = static_cast<jclass>(env_.NewGlobalRef(local));
    env_.DeleteLocalRef(local);
}

JavaActivity::~JavaActivity() { env_.DeleteGlobalRef(class_); }

jmethodID JavaActivity::Static(const char* name, const char* signature) {
    const jmethodID id = env_.GetStaticMethodID(class_, name, signature);
    ExpectNoException();
    return id;
}

void JavaActivity::ExpectNoException() {
    if (!env_.ExceptionCheck()) return;
    env_.ExceptionDescribe();  // prints and clears
    ADD_FAILURE() << "the activity stand-in threw";
}

void JavaActivity::Reset(bool throwOnAd) {
    env_.CallStaticVoidMethod(class_, Static("reset", "(Z)V"), static_cast<jboolean>(throwOnAd));
    ExpectNoException();
}

int JavaActivity::Calls(std::string_view method) {
    const jstring name = env_.NewStringUTF(std::string(method).c_str());
    const jint count = env_.CallStaticIntMethod(class_, Static("calls", "(Ljava/lang/String;)I"), name);
    ExpectNoException();
    env_.DeleteLocalRef(name);
    return count;
}

void JavaActivity::Send(std::u16string_view units) { SendThrough("send", units); }

void JavaActivity::SendFromAnotherThread(std::u16string_view units) {
    SendThrough("sendFromAnotherThread", units);
}

void JavaActivity::SendThrough(const char* method, std::u16string_view units) {
    const std::vector<jchar> chars(units.begin(), units.end());
    const jstring text = env_.NewString(chars.data(), static_cast<jsize>(chars.size()));
    env_.CallStaticVoidMethod(class_, Static(method, "(Ljava/lang/String;)V"), text);
    ExpectNoException();
    env_.DeleteLocalRef(text);
}

void JavaActivity::SendNull() {
    env_.CallStaticVoidMethod(class_, Static("send", "(Ljava/lang/String;)V"), nullptr);
    ExpectNoException();
}

void JavaActivity::StartSenders(int threads, int each) {
    env_.CallStaticVoidMethod(class_, Static("startSenders", "(II)V"), threads, each);
    ExpectNoException();
}

void JavaActivity::FrameDone(int deliveredSoFar) {
    env_.CallStaticVoidMethod(class_, Static("frameDone", "(I)V"), deliveredSoFar);
    ExpectNoException();
}

bool JavaActivity::SendersRunning() {
    const jboolean running = env_.CallStaticBooleanMethod(class_, Static("sendersRunning", "()Z"));
    ExpectNoException();
    return running == JNI_TRUE;
}

void JavaActivity::JoinSenders() {
    env_.CallStaticVoidMethod(class_, Static("joinSenders", "()V"));
    ExpectNoException();
}

JniHost::Settings ActivitySettings(std::string object, std::string method) {
    return {TOUCHLINE_HOST_ACTIVITY_CLASS, std::move(object), std::move(method)};
}

}  // namespace engine::test
