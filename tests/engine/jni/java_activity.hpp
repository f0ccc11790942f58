#pragma once
// The test program's Java VM (started once, in main) and the activity stand-in that runs in it.
#include <jni.h>

#include <string>
#include <string_view>

#include "engine/host/jni_host.hpp"

namespace engine::test {

JavaVM& TestVm();
// The main thread's environment: the thread that started the VM.
JNIEnv& MainEnv();

// The stand-in's static methods, called from the main thread.
class JavaActivity {
public:
    JavaActivity();
    ~JavaActivity();
    JavaActivity(const JavaActivity&) = delete;
    JavaActivity& operator=(const JavaActivity&) = delete;

    // Zeroes the call counts; with `throwOnAd`, "callAD" throws after counting.
    void Reset(bool throwOnAd = false);
    int Calls(std::string_view method);
    // Sends `units` (any UTF-16, paired or not) to the native method on the main thread.
    void Send(std::u16string_view units);
    void SendNull();
    void SendFromAnotherThread(std::u16string_view units);
    // Sender threads; halfway each waits until FrameDone reports a delivery.
    void StartSenders(int threads, int each);
    void FrameDone(int deliveredSoFar);
    bool SendersRunning();
    void JoinSenders();

private:
    jmethodID Static(const char* name, const char* signature);
    void SendThrough(const char* method, std::u16string_view units);
    void ExpectNoException();

    JNIEnv& env_;
    jclass class_ = nullptr;
};

// A host for the stand-in, its texts going to `object`.`method`.
JniHost::Settings ActivitySettings(std::string object = "Communicator", std::string method = "addgolds");

}  // namespace engine::test
