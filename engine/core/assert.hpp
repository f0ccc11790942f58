#pragma once
// Checks of the engine's own invariants, and of those a wrong call would break silently (a parent
// loop, a frame run inside a frame, a state outside its list). They run in Debug and sanitizer
// builds, where a failure prints the condition and where it failed and stops the program at once,
// close to the cause; optimised builds compile them out. A mistake a caller can make and recover
// from is a checked error the caller sees (a return value or a logged error), never an assert.
#include <cstdio>
#include <cstdlib>

#if defined(TOUCHLINE_ASSERTS)
#define ENGINE_ASSERT(condition)                                                                          \
    do {                                                                                                  \
        if (!(condition)) {                                                                               \
            std::fprintf(stderr, "%s:%d: engine assertion failed: %s\n", __FILE__, __LINE__, #condition); \
            std::abort();                                                                                 \
        }                                                                                                 \
    } while (false)
#else
#define ENGINE_ASSERT(condition) static_cast<void>(sizeof(!(condition)))
#endif
