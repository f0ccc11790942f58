#include "engine/host/jni_host.hpp"

#include <algorithm>

#include "engine/host/jni_inbound.hpp"
#include "engine/log/log.hpp"

namespace engine {

namespace {

// OpenJDK's jni.h declares AttachCurrentThread's out-parameter as void**, Android's as JNIEnv**.
struct EnvOut {
    JNIEnv** env;
    operator JNIEnv**() const { return env; }
    operator void**() const { return reinterpret_cast<void**>(env); }
};

// The calling thread's JNIEnv; a thread the VM does not know is attached for the scope only.
class ThreadEnv {
public:
    explicit ThreadEnv(JavaVM& vm) : vm_(vm) {
        const jint state = vm.GetEnv(reinterpret_cast<void**>(&env_), JNI_VERSION_1_6);
        if (state == JNI_EDETACHED) {
            attached_ = vm.AttachCurrentThread(EnvOut{&env_}, nullptr) == JNI_OK;
            if (!attached_) env_ = nullptr;
        } else if (state != JNI_OK) {
            env_ = nullptr;
        }
    }
    ~ThreadEnv() {
        if (attached_) vm_.DetachCurrentThread();
    }
    ThreadEnv(const ThreadEnv&) = delete;
    ThreadEnv& operator=(const ThreadEnv&) = delete;

    JNIEnv* get() const { return env_; }

private:
    JavaVM& vm_;
    JNIEnv* env_ = nullptr;
    bool attached_ = false;
};

// The pending exception's own description ("java.lang.IllegalStateException: ..."), cleared.
std::string TakeException(JNIEnv& env) {
    const jthrowable thrown = env.ExceptionOccurred();
    env.ExceptionClear();
    const jclass type = env.GetObjectClass(thrown);
    const jmethodID toString = env.GetMethodID(type, "toString", "()Ljava/lang/String;");
    if (toString == nullptr) {
        env.ExceptionClear();
        return "an exception";
    }
    const auto text = static_cast<jstring>(env.CallObjectMethod(thrown, toString));
    if (env.ExceptionCheck()) {
        env.ExceptionClear();
        return "an exception that could not describe itself";
    }
    JavaText description = ReadJavaString(env, text);
    return description.text.value_or("an exception (" + description.problem + ")");
}

}  // namespace

JniHost::JniHost(JavaVM& vm, Log& log, Settings settings)
    : vm_(vm), log_(log), settings_(std::move(settings)) {
    ThreadEnv env(vm_);
    if (env.get() == nullptr) {
        log_.Error("host: this thread cannot use the Java VM; " + settings_.activityClass + " is not called");
    } else {
        std::string path = settings_.activityClass;
        std::replace(path.begin(), path.end(), '.', '/');
        const jclass local = env.get()->FindClass(path.c_str());
        if (local == nullptr) {
            env.get()->ExceptionClear();
            log_.Error("host: no class " + settings_.activityClass + "; its methods are not called");
        } else {
            class_ = static_cast<jclass>(env.get()->NewGlobalRef(local));
            env.get()->DeleteLocalRef(local);
        }
    }
    jni_inbound::Attach(*this);
}

JniHost::~JniHost() {
    jni_inbound::Detach(*this);
    if (class_ == nullptr) return;
    ThreadEnv env(vm_);
    if (env.get() != nullptr) env.get()->DeleteGlobalRef(class_);
}

void JniHost::CallStatic(std::string_view method) {
    if (class_ == nullptr) return;  // logged when the host was made
    ThreadEnv thread(vm_);
    JNIEnv* env = thread.get();
    if (env == nullptr) {
        log_.Error("host: this thread cannot use the Java VM; " + Describe(method) + " is not called");
        return;
    }
    const jmethodID id = FindMethod(*env, method);
    if (id == nullptr) return;
    // The game's thread may live as long as the app: what the call makes locally goes with it.
    if (env->PushLocalFrame(16) != JNI_OK) {
        env->ExceptionClear();
        log_.Error("host: no room in the Java VM to call " + Describe(method));
        return;
    }
    env->CallStaticVoidMethod(class_, id);
    if (env->ExceptionCheck()) {
        log_.Error("host: " + Describe(method) + " threw " + TakeException(*env));
    } else {
        log_.Info("host: called " + Describe(method));
    }
    env->PopLocalFrame(nullptr);
}

jmethodID JniHost::FindMethod(JNIEnv& env, std::string_view method) {
    const auto known = methods_.find(method);
    if (known != methods_.end()) return known->second;
    const std::string name(method);
    // A zero byte would cut the name short and find another method.
    const jmethodID id =
        name.find('\0') == std::string::npos ? env.GetStaticMethodID(class_, name.c_str(), "()V") : nullptr;
    if (id == nullptr) {
        env.ExceptionClear();
        log_.Error("host: " + settings_.activityClass + " has no static void method " + name +
                   "(); it is not called");
    }
    methods_.emplace(name, id);
    return id;
}

std::string JniHost::Describe(std::string_view method) const {
    return settings_.activityClass + "." + std::string(method) + "()";
}

void JniHost::Receive(JavaText arrival) {
    if (arrival.text) {
        Post(settings_.receiverObject, settings_.receiverMethod, std::move(*arrival.text));
    } else {
        PostError("host: dropped " + arrival.problem + " sent for " + settings_.receiverObject + "." +
                  settings_.receiverMethod);
    }
}

}  // namespace engine
