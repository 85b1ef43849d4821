#pragma once
// An off-screen drawing surface of 32-bit pixels (0xAARRGGBB, alpha always
// 0xFF), and the raster operations the map view is drawn with.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <new>
#include <vector>

namespace poekhali {

using Rgb = std::uint32_t;  // 0x00RRGGBB
inline constexpr Rgb MakeRgb(int r, int g, int b) {
    return (static_cast<Rgb>(r) << 16) | (static_cast<Rgb>(g) << 8) | static_cast<Rgb>(b);
}

// Where a surface keeps its pixels: starting on a cache line (64 bytes), with
// a line of zeros before the first pixel and after the last. A view row of a
// width that is a multiple of 16 pixels then starts on a line too, so the map
// view is written a whole line at a time; and the pixel loops may read up to
// 16 pixels beyond either end of a row without leaving the storage (what they
// read there they never keep).
template <class T>
struct PixelAllocator {
    using value_type = T;
    static constexpr std::size_t kLine = 64;  // bytes, the alignment and each margin

    PixelAllocator() = default;
    template <class U>
    PixelAllocator(const PixelAllocator<U>&) {}

    T* allocate(std::size_t n) {
        auto* block = static_cast<std::byte*>(::operator new(n * sizeof(T) + 2 * kLine, std::align_val_t{kLine}));
        std::fill(block, block + kLine, std::byte{0});
        std::fill(block + kLine + n * sizeof(T), block + 2 * kLine + n * sizeof(T), std::byte{0});
        return reinterpret_cast<T*>(block + kLine);
    }
    void deallocate(T* p, std::size_t) {
        ::operator delete(reinterpret_cast<std::byte*>(p) - kLine, std::align_val_t{kLine});
    }
    template <class U>
    bool operator==(const PixelAllocator<U>&) const {
        return true;
    }
};
// How many pixels a loop may read beyond either end of a row.
inline constexpr std::int32_t kPixelMargin = PixelAllocator<std::uint32_t>::kLine / sizeof(std::uint32_t);

using PixelVector = std::vector<std::uint32_t, PixelAllocator<std::uint32_t>>;

struct Surface {
    std::int32_t width = 0;
    std::int32_t height = 0;
    PixelVector pixels;  // row-major, width * height

    Surface() = default;
    Surface(std::int32_t w, std::int32_t h, Rgb fill = 0);
    std::uint32_t* Row(std::int32_t y) { return pixels.data() + static_cast<std::size_t>(y) * width; }
    const std::uint32_t* Row(std::int32_t y) const { return pixels.data() + static_cast<std::size_t>(y) * width; }
    Rgb At(std::int32_t x, std::int32_t y) const { return Row(y)[x] & 0xFFFFFFu; }
};

// Raster operation codes of the platform's raster copy.
inline constexpr std::uint32_t SRCAND = 0x008800C6;     // dst = dst AND src
inline constexpr std::uint32_t MERGEPAINT = 0x00BB0226; // dst = dst OR (NOT src)
inline constexpr std::uint32_t SRCCOPY = 0x00CC0020;    // dst = src

// Destination rows [top, bottom) that a copy may change; rows outside are left
// as they are. The map view is drawn one band of rows at a time so the band
// stays in the cache while every picture over it is copied.
struct RowBand {
    std::int32_t top = 0;
    std::int32_t bottom = 0;
};

// Fills the whole surface with a colour.
void Clear(Surface& surface, Rgb colour);
// Fills the rows of `band` (those inside the surface) with a colour.
void ClearRows(Surface& surface, Rgb colour, RowBand band);

// Copies `picture` scaled into the rectangle (x, y, w, h) of `dst`, opaque,
// clipped at the destination's edges (nearest-pixel scaling).
void PaintScaled(Surface& dst, const Surface& picture, std::int32_t x, std::int32_t y, std::int32_t w,
                 std::int32_t h);
// The same, changing only the rows of `band`.
void PaintScaled(Surface& dst, const Surface& picture, std::int32_t x, std::int32_t y, std::int32_t w,
                 std::int32_t h, RowBand band);

// The raster copy: a w × h block from (sx, sy) of `src` onto (x, y) of `dst`
// with the given operation, clipped at the edges of both surfaces. An unknown
// operation code is the game's error.
void BitBlt(Surface& dst, std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h, const Surface& src,
            std::int32_t sx, std::int32_t sy, std::uint32_t operation);

// MERGEPAINT with `mask` then SRCAND with `picture` at (x, y), in one pass over
// the pixels: the masked sprite copy of the map view. Same result as the two
// raster copies, clipped the same way.
void MaskedCopy(Surface& dst, std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h, const Surface& mask,
                const Surface& picture);
// The same, changing only the rows of `band`.
void MaskedCopy(Surface& dst, std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h, const Surface& mask,
                const Surface& picture, RowBand band);

}  // namespace poekhali
