#pragma once

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace vorla {

// Leaves new elements uninitialised: a frame's buffer is written whole by
// glReadPixels, so zeroing it first would be a wasted pass over it.
template <class T> struct UninitialisedAllocator : std::allocator<T> {
    template <class U> struct rebind { using other = UninitialisedAllocator<U>; };
    UninitialisedAllocator() = default;
    template <class U> UninitialisedAllocator(const UninitialisedAllocator<U>&) noexcept {}
    template <class U> void construct(U* p) noexcept { ::new (static_cast<void*>(p)) U; }
    template <class U, class... Args> void construct(U* p, Args&&... args) {
        ::new (static_cast<void*>(p)) U(std::forward<Args>(args)...);
    }
};
using FramePixels = std::vector<std::uint8_t, UninitialisedAllocator<std::uint8_t>>;

// Pixels of the current GL context's read buffer, width x height from the
// origin, in the layouts the picture files keep.

// Bottom row first, blue-green-red, rows padded to a multiple of 4 bytes with
// zeros: a BMP's pixel array.
FramePixels ReadFrameBgrBottomUp(int width, int height);

// Top row first, red-green-blue, rows tightly packed.
FramePixels ReadFrameRgbTopDown(int width, int height);

} // namespace vorla
