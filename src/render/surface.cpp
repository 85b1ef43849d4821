/*
 * Implements surfaces and their raster operations. Every copy clips with ClipCopy against both
 * surfaces and against a band of destination rows that InSurface first limits to the surface. It
 * then runs one of the pixel loops on row pointers and strides, and every pixel written gets alpha
 * 0xFF. A copy of a surface onto itself goes through a temporary copy, so the loops never see
 * aliased pointers.
 */
#include "render/surface.h"

#include <algorithm>

#include "core/game_error.h"
#include "render/pixel_loop.h"

namespace poekhali {

namespace {
constexpr std::uint32_t kOpaque = 0xFF000000u;

// The part of a w × h copy from (sx, sy) to (x, y) that lies inside both
// surfaces and inside the destination rows of `band`; empty when nothing does.
struct Clip {
    std::int32_t x, y, sx, sy, w, h;
    bool Empty() const { return w <= 0 || h <= 0; }
};

RowBand WholeSurface(const Surface& dst) { return RowBand{0, dst.height}; }

Clip ClipCopy(std::int32_t dstW, RowBand band, std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h,
              std::int32_t srcW, std::int32_t srcH, std::int32_t sx, std::int32_t sy) {
    // The arithmetic is 64-bit so that offsets and sums of large int32 values cannot overflow
    // while clipping.
    std::int64_t X = x, Y = y, SX = sx, SY = sy, W = w, H = h;
    const std::int64_t top = band.top, bottom = band.bottom;
    // A negative source start moves the destination right or down by the same amount and shortens
    // the copy.
    if (SX < 0) { X -= SX; W += SX; SX = 0; }
    if (SY < 0) { Y -= SY; H += SY; SY = 0; }
    // A negative destination start skips as much of the source. Example: x = -3, w = 10 from a
    // 10-wide source gives SX 3, W 7, X 0. The band's top, never below 0 after InSurface, does the
    // same for rows.
    if (X < 0) { SX -= X; W += X; X = 0; }
    if (Y < top) { SY += top - Y; H -= top - Y; Y = top; }
    // The right and bottom limits are the destination width, what remains of the source, and the
    // band's bottom, which InSurface keeps within the surface's height.
    W = std::min<std::int64_t>({W, dstW - X, srcW - SX});
    H = std::min<std::int64_t>({H, bottom - Y, srcH - SY});
    // A clip with nothing left is all zeros, which Empty reports.
    if (W <= 0 || H <= 0) return Clip{0, 0, 0, 0, 0, 0};
    return Clip{static_cast<std::int32_t>(X), static_cast<std::int32_t>(Y), static_cast<std::int32_t>(SX),
                static_cast<std::int32_t>(SY), static_cast<std::int32_t>(W), static_cast<std::int32_t>(H)};
}

RowBand InSurface(const Surface& dst, RowBand band) {
    return RowBand{std::max(band.top, 0), std::min(band.bottom, dst.height)};
}

// The pixel loops of the copies: h rows of w pixels, each surface with its own
// row stride. The destination never aliases a source (a copy onto itself goes
// through a copy of the source first), which lets the compiler vectorise the
// loops; where the processor has AVX2 the wider version is chosen at load time.

enum class RowOp { Copy, And, MergePaint };

// op is the same for every row; each case ORs in kOpaque, so the alpha stays 0xFF whatever the
// operation does to the source's alpha bits.
POEKHALI_PIXEL_LOOP void BlitRows(std::uint32_t* __restrict out, std::size_t outStride,
                                  const std::uint32_t* __restrict in, std::size_t inStride, std::int32_t w,
                                  std::int32_t h, RowOp op) {
    for (std::int32_t row = 0; row < h; ++row, out += outStride, in += inStride) {
        switch (op) {
            case RowOp::And:
                for (std::int32_t i = 0; i < w; ++i) out[i] = kOpaque | (out[i] & in[i]);
                break;
            case RowOp::MergePaint:
                for (std::int32_t i = 0; i < w; ++i) out[i] = kOpaque | (out[i] | ~in[i]);
                break;
            case RowOp::Copy:
                for (std::int32_t i = 0; i < w; ++i) out[i] = kOpaque | in[i];
                break;
        }
    }
}

POEKHALI_PIXEL_LOOP void MaskedRows(std::uint32_t* __restrict out, std::size_t outStride,
                                    const std::uint32_t* __restrict m, const std::uint32_t* __restrict p,
                                    std::size_t inStride, std::int32_t w, std::int32_t h) {
    // Mask and picture share one stride because MaskedCopy comes here only when their sizes match.
    for (std::int32_t row = 0; row < h; ++row, out += outStride, m += inStride, p += inStride)
        for (std::int32_t i = 0; i < w; ++i) out[i] = kOpaque | ((out[i] | ~m[i]) & p[i]);
}

void CheckOperation(std::uint32_t operation) {
    // Only the three codes that the loops implement are accepted; BlitInBand maps any other code
    // to a plain copy, so BitBlt runs this check first.
    if (operation != SRCAND && operation != MERGEPAINT && operation != SRCCOPY)
        throw GameError("Неизвестная растровая операция 0x" + std::to_string(operation));
}

void BlitInBand(Surface& dst, std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h, const Surface& src,
                std::int32_t sx, std::int32_t sy, std::uint32_t operation, RowBand band) {
    // Clipping comes first, so an empty copy returns before any self-copy is made.
    const Clip c = ClipCopy(dst.width, InSurface(dst, band), x, y, w, h, src.width, src.height, sx, sy);
    if (c.Empty()) return;
    // A copy onto itself may overlap: go through a copy of the source then.
    if (&src == &dst) {
        // copy is a different object from dst, so the recursive call goes straight to the loops.
        const Surface copy = src;
        BlitInBand(dst, x, y, w, h, copy, sx, sy, operation, band);
        return;
    }
    const RowOp op = operation == SRCAND ? RowOp::And : operation == MERGEPAINT ? RowOp::MergePaint : RowOp::Copy;
    BlitRows(dst.Row(c.y) + c.x, static_cast<std::size_t>(dst.width), src.Row(c.sy) + c.sx,
             static_cast<std::size_t>(src.width), c.w, c.h, op);
}

}  // namespace

// Negative sizes become 0, and every pixel starts as the fill colour with alpha 0xFF.
Surface::Surface(std::int32_t w, std::int32_t h, Rgb fill)
    : width(std::max(0, w)), height(std::max(0, h)),
      pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), kOpaque | fill) {}

void Clear(Surface& surface, Rgb colour) { std::fill(surface.pixels.begin(), surface.pixels.end(), kOpaque | colour); }

void ClearRows(Surface& surface, Rgb colour, RowBand band) {
    const RowBand rows = InSurface(surface, band);
    if (rows.bottom <= rows.top) return;
    // Rows are stored one after another, so rows [top, bottom) are one run from Row(top) to
    // Row(bottom).
    std::fill(surface.Row(rows.top), surface.Row(rows.bottom), kOpaque | colour);
}

void PaintScaled(Surface& dst, const Surface& picture, std::int32_t x, std::int32_t y, std::int32_t w,
                 std::int32_t h) {
    PaintScaled(dst, picture, x, y, w, h, WholeSurface(dst));
}

void PaintScaled(Surface& dst, const Surface& picture, std::int32_t x, std::int32_t y, std::int32_t w,
                 std::int32_t h, RowBand band) {
    if (w <= 0 || h <= 0 || picture.width <= 0 || picture.height <= 0) return;
    // At its own size the picture needs no scaling, and a SRCCOPY blit gives the same pixels.
    if (w == picture.width && h == picture.height) {
        BlitInBand(dst, x, y, w, h, picture, 0, 0, SRCCOPY, band);
        return;
    }
    // Clipped as if copying from a w × h scaled source, so c.sx and c.sy are positions in the
    // scaled rectangle. An empty clip leaves c.w and c.h at 0, so the loops do nothing.
    const Clip c = ClipCopy(dst.width, InSurface(dst, band), x, y, w, h, w, h, 0, 0);
    for (std::int32_t row = 0; row < c.h; ++row) {
        const std::int32_t srcY = static_cast<std::int32_t>(static_cast<std::int64_t>(c.sy + row) * picture.height / h);
        const std::uint32_t* src = picture.Row(srcY);
        std::uint32_t* out = dst.Row(c.y + row) + c.x;
        for (std::int32_t col = 0; col < c.w; ++col) {
            // Nearest pixel by truncating 64-bit division: a 10-wide picture painted 35 wide maps
            // column 34 to 34 * 10 / 35 = 9, the last source column.
            const std::int32_t srcX =
                static_cast<std::int32_t>(static_cast<std::int64_t>(c.sx + col) * picture.width / w);
            out[col] = kOpaque | src[srcX];
        }
    }
}

void BitBlt(Surface& dst, std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h, const Surface& src,
            std::int32_t sx, std::int32_t sy, std::uint32_t operation) {
    CheckOperation(operation);
    BlitInBand(dst, x, y, w, h, src, sx, sy, operation, WholeSurface(dst));
}

void MaskedCopy(Surface& dst, std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h, const Surface& mask,
                const Surface& picture) {
    MaskedCopy(dst, x, y, w, h, mask, picture, WholeSurface(dst));
}

void MaskedCopy(Surface& dst, std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h, const Surface& mask,
                const Surface& picture, RowBand band) {
    // Operands of different sizes, or ones that alias the destination, cannot share one stride or
    // the restrict loop, so they take the two raster copies instead.
    if (mask.width != picture.width || mask.height != picture.height || &mask == &dst || &picture == &dst) {
        // Only a broken asset gets here; the two plain copies clip each on its own.
        BlitInBand(dst, x, y, w, h, mask, 0, 0, MERGEPAINT, band);
        BlitInBand(dst, x, y, w, h, picture, 0, 0, SRCAND, band);
        return;
    }
    // Clipped against the mask, which here has the picture's size.
    const Clip c = ClipCopy(dst.width, InSurface(dst, band), x, y, w, h, mask.width, mask.height, 0, 0);
    if (c.Empty()) return;
    MaskedRows(dst.Row(c.y) + c.x, static_cast<std::size_t>(dst.width), mask.Row(c.sy) + c.sx,
               picture.Row(c.sy) + c.sx, static_cast<std::size_t>(mask.width), c.w, c.h);
}

}  // namespace poekhali
