#include "engine/backend/sdl_gles/quiet_alsa.hpp"

#if defined(__EMSCRIPTEN__)

namespace engine {
// A browser has no ALSA, and a page cannot load libraries at run time.
void SendAlsaErrorsTo(Log*) {}
}  // namespace engine

#else

#include <dlfcn.h>

#include <cstdarg>
#include <cstdio>
#include <string>
#include <thread>

#include "engine/log/log.hpp"

namespace engine {
namespace {

// ALSA's error handler, as its header declares it.
using AlsaErrorHandler = void (*)(const char* file, int line, const char* function, int err, const char* fmt,
                                  ...);
using SetHandler = int (*)(AlsaErrorHandler);

Log* alsaLog = nullptr;
// SDL's device-watching thread calls ALSA too; the log belongs to the thread that set the
// handler, so the other thread's messages are dropped rather than raced into it.
std::thread::id alsaLogThread;

void ToLog(const char* /*file*/, int /*line*/, const char* function, int /*err*/, const char* fmt, ...) {
    if (alsaLog == nullptr || std::this_thread::get_id() != alsaLogThread) return;
    char text[512];
    va_list args;
    va_start(args, fmt);
    std::vsnprintf(text, sizeof text, fmt, args);
    va_end(args);
    alsaLog->Info(std::string("ALSA ") + (function != nullptr ? function : "") + ": " + text);
}

}  // namespace

void SendAlsaErrorsTo(Log* log) {
    alsaLog = log;
    alsaLogThread = std::this_thread::get_id();
    // The same library SDL loads later: it stays loaded, with the handler set, for the process.
    static void* const library = dlopen("libasound.so.2", RTLD_LAZY);
    if (library == nullptr) return;
    static const auto set = reinterpret_cast<SetHandler>(dlsym(library, "snd_lib_error_set_handler"));
    if (set != nullptr) set(ToLog);
}

}  // namespace engine

#endif
