#pragma once
// The host bridge on a phone: the app's Java activity, reached through JNI.
//
// Outbound, each call runs a static void method with no arguments of the activity class, on the
// calling thread (attached to the VM for the call when the VM does not know it). The class is
// looked up once, when the host is made, so make it on a thread that Java started (on Android a
// thread attached from native code finds only the system's classes). A missing class or method
// and any Java exception are logged, never thrown: the game's callers check no result.
//
// Inbound, the activity's native method hands over a text from any thread; it is posted to the
// configured object and method and delivered on the frame loop like any host message.
#include <jni.h>

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/host/host_bridge.hpp"
#include "engine/host/jni_string.hpp"

namespace engine {

class JniHost final : public HostBridge {
public:
    struct Settings {
        std::string activityClass;   // dotted, as Java writes it
        std::string receiverObject;  // the scene object and method that get the activity's texts
        std::string receiverMethod;
    };

    JniHost(JavaVM& vm, Log& log, Settings settings);
    ~JniHost() override;
    JniHost(const JniHost&) = delete;
    JniHost& operator=(const JniHost&) = delete;

    // Calls are made from the game's frame loop, the thread that writes the log.
    void CallStatic(std::string_view method) override;
    const std::string& activityClass() const override { return settings_.activityClass; }

    // A text from the activity's native method, on its thread.
    void Receive(JavaText arrival);

private:
    jmethodID FindMethod(JNIEnv& env, std::string_view method);
    std::string Describe(std::string_view method) const;

    JavaVM& vm_;
    Log& log_;
    Settings settings_;
    jclass class_ = nullptr;  // a global reference; none when the class is missing
    std::map<std::string, jmethodID, std::less<>> methods_;  // null for one found missing
};

}  // namespace engine
