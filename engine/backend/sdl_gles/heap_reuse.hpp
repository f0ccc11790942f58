#pragma once
// Mesa's software renderer frees its large per-frame buffers (the binned scene, vertex data) at
// the end of each frame and asks for them again in the next. glibc gives blocks that large
// straight back to the system and trims the top of its heap, so each frame faulted some twenty
// pages back in (2-3 % of a 1280x720 match frame's CPU). Keeping freed memory for reuse takes the
// faults away for under a megabyte held. Nothing happens where the C library is not glibc.
namespace engine {

void KeepLargeFreedMemoryForReuse();

}  // namespace engine
