#include "engine/backend/sdl_gles/heap_reuse.hpp"

#include <cstdlib>  // says whether this is glibc
#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace engine {

void KeepLargeFreedMemoryForReuse() {
#if defined(__GLIBC__)
    // Blocks up to 32 MB (glibc's largest threshold) come from the heap, and the heap keeps up to
    // 128 MB free at its top before it returns any.
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
    mallopt(M_TRIM_THRESHOLD, 128 << 20);
#endif
}

}  // namespace engine
