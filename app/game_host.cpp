#include "app/game_host.hpp"

#ifdef TOUCHLINE_HOST_JNI
#include <jni.h>

#include <atomic>

#include "engine/host/jni_host.hpp"
#include "game/host/host_names.hpp"
#endif

namespace touchline {

#ifdef TOUCHLINE_HOST_JNI

namespace {

// Process-wide: Java hands the VM over once, when it loads the game's library.
std::atomic<JavaVM*> loadingVm{nullptr};

}  // namespace

std::unique_ptr<engine::HostBridge> MakeGameHost(engine::Log& log) {
    if (JavaVM* vm = loadingVm.load()) {
        return std::make_unique<engine::JniHost>(
            *vm, log,
            engine::JniHost::Settings{TOUCHLINE_HOST_ACTIVITY_CLASS, host_names::kReceiver,
                                      host_names::kReward});
    }
    // Not loaded by Java, so there is no activity to call: the game still runs, without adverts.
    log.Error("host: no Java VM loaded the game; adverts are logged instead");
    return std::make_unique<engine::DesktopHost>(log, TOUCHLINE_HOST_ACTIVITY_CLASS);
}

#else

std::unique_ptr<engine::HostBridge> MakeGameHost(engine::Log& log) {
    return std::make_unique<engine::DesktopHost>(log, TOUCHLINE_HOST_ACTIVITY_CLASS);
}

#endif

}  // namespace touchline

#ifdef TOUCHLINE_HOST_JNI
// Java calls this when System.loadLibrary loads the game's library (SDL's activity does so before
// it starts the game), which is how native code learns the VM on every Android version.
extern "C" JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void*) {
    touchline::loadingVm.store(vm);
    return JNI_VERSION_1_6;
}
#endif
