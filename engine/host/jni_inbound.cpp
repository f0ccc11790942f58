#include "engine/host/jni_inbound.hpp"

#include <mutex>
#include <string>
#include <vector>

#include "engine/host/jni_host.hpp"

#ifndef TOUCHLINE_JNI_INBOUND_SYMBOL
#error "TOUCHLINE_JNI_INBOUND_SYMBOL names the Java native method's C symbol; the build sets it"
#endif

namespace engine::jni_inbound {

namespace {

// Process-wide: the native method is one symbol with no place to keep a pointer of its own.
struct Inbox {
    std::mutex mutex;
    JniHost* host = nullptr;
    std::vector<JavaText> waiting;  // bounded as a host's own queue is
    std::size_t dropped = 0;
};

// As many as the host's queue holds, less the line that says how many more were dropped.
constexpr std::size_t kMaxWaiting = HostBridge::kMaxQueued - 1;

Inbox& TheInbox() {
    static Inbox inbox;
    return inbox;
}

}  // namespace

void Attach(JniHost& host) {
    Inbox& inbox = TheInbox();
    const std::lock_guard lock(inbox.mutex);
    inbox.host = &host;
    // Said first, so that the texts that did wait cannot crowd it out of the host's queue.
    if (inbox.dropped > 0) {
        host.PostError("host: dropped " + std::to_string(inbox.dropped) +
                       " texts sent before the game was ready: more than " + std::to_string(kMaxWaiting) +
                       " were waiting");
    }
    inbox.dropped = 0;
    for (JavaText& arrival : inbox.waiting) host.Receive(std::move(arrival));
    inbox.waiting.clear();
}

void Detach(JniHost& host) {
    Inbox& inbox = TheInbox();
    const std::lock_guard lock(inbox.mutex);
    if (inbox.host == &host) inbox.host = nullptr;
}

void Arrive(JavaText arrival) {
    Inbox& inbox = TheInbox();
    const std::lock_guard lock(inbox.mutex);
    if (inbox.host != nullptr) {
        inbox.host->Receive(std::move(arrival));
    } else if (inbox.waiting.size() < kMaxWaiting) {
        inbox.waiting.push_back(std::move(arrival));
    } else {
        ++inbox.dropped;
    }
}

}  // namespace engine::jni_inbound

// The activity's `static native void <method>(String)`; its C name follows the configured class.
extern "C" JNIEXPORT void JNICALL TOUCHLINE_JNI_INBOUND_SYMBOL(JNIEnv* env, jclass, jstring text) {
    // No C++ exception may unwind into the Java frames below (out of memory, or a lock that
    // fails): the text is lost.
    try {
        engine::jni_inbound::Arrive(engine::ReadJavaString(*env, text));
    } catch (...) {
    }
}
