#pragma once
// Whether a frame would put the same picture on the screen as the last one presented, told by a
// fingerprint of everything it draws, so that a still page is not drawn again. The renderer
// feeds it; any loop (the window's, the browser's) decides with it whether to present.
#include <cstddef>
#include <cstdint>

#include "engine/core/math.hpp"

namespace engine {

class DrawList;

// A 64-bit FNV-1a hash of the values added, in order. Floats count by their bits, so a value
// that changes in its last bit changes the fingerprint.
class PictureFingerprint {
public:
    void Add(const void* bytes, std::size_t size);
    void Add(std::uint64_t value) { Add(&value, sizeof value); }
    void Add(int value) { Add(&value, sizeof value); }
    void Add(float value) { Add(&value, sizeof value); }
    void Add(const void* identity) { Add(std::uint64_t{reinterpret_cast<std::uintptr_t>(identity)}); }
    void Add(const Vec4& v) { Add(&v[0], sizeof(float) * 4); }
    void Add(const Mat4& m) { Add(&m[0][0], sizeof(float) * 16); }
    // Every field of every command, in list order.
    void Add(const DrawList& list);

    std::uint64_t value() const { return hash_; }

private:
    std::uint64_t hash_ = 14695981039346656037ull;
};

class PictureChange {
public:
    // True unless `fingerprint` is the one last presented and the screen still shows it.
    bool Differs(std::uint64_t fingerprint) const { return !known_ || fingerprint != last_; }
    void Presented(std::uint64_t fingerprint) {
        last_ = fingerprint;
        known_ = true;
    }
    // The screen lost its picture (exposed, resized): the next one is drawn whatever it shows.
    void Forget() { known_ = false; }

private:
    std::uint64_t last_ = 0;
    bool known_ = false;
};

}  // namespace engine
