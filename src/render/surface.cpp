#include "render/surface.h"

#include <algorithm>

#include "shell/game_error.h"

namespace poekhali {

namespace {
constexpr std::uint32_t kOpaque = 0xFF000000u;

// The part of a w × h copy from (sx, sy) to (x, y) that lies inside both
// surfaces; empty when nothing does.
struct Clip {
    std::int32_t x, y, sx, sy, w, h;
    bool Empty() const { return w <= 0 || h <= 0; }
};

Clip ClipCopy(std::int32_t dstW, std::int32_t dstH, std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h,
              std::int32_t srcW, std::int32_t srcH, std::int32_t sx, std::int32_t sy) {
    std::int64_t X = x, Y = y, SX = sx, SY = sy, W = w, H = h;
    if (SX < 0) { X -= SX; W += SX; SX = 0; }
    if (SY < 0) { Y -= SY; H += SY; SY = 0; }
    if (X < 0) { SX -= X; W += X; X = 0; }
    if (Y < 0) { SY -= Y; H += Y; Y = 0; }
    W = std::min<std::int64_t>({W, dstW - X, srcW - SX});
    H = std::min<std::int64_t>({H, dstH - Y, srcH - SY});
    if (W <= 0 || H <= 0) return Clip{0, 0, 0, 0, 0, 0};
    return Clip{static_cast<std::int32_t>(X), static_cast<std::int32_t>(Y), static_cast<std::int32_t>(SX),
                static_cast<std::int32_t>(SY), static_cast<std::int32_t>(W), static_cast<std::int32_t>(H)};
}
}  // namespace

Surface::Surface(std::int32_t w, std::int32_t h, Rgb fill)
    : width(std::max(0, w)), height(std::max(0, h)),
      pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), kOpaque | fill) {}

void Clear(Surface& surface, Rgb colour) { std::fill(surface.pixels.begin(), surface.pixels.end(), kOpaque | colour); }

void SetPicture(Surface& surface, const Surface& picture) {
    surface.width = picture.width;
    surface.height = picture.height;
    surface.pixels.assign(picture.pixels.begin(), picture.pixels.end());
}

void PaintScaled(Surface& dst, const Surface& picture, std::int32_t x, std::int32_t y, std::int32_t w,
                 std::int32_t h) {
    if (w <= 0 || h <= 0 || picture.width <= 0 || picture.height <= 0) return;
    if (w == picture.width && h == picture.height) {
        BitBlt(dst, x, y, w, h, picture, 0, 0, SRCCOPY);
        return;
    }
    const Clip c = ClipCopy(dst.width, dst.height, x, y, w, h, w, h, 0, 0);
    for (std::int32_t row = 0; row < c.h; ++row) {
        const std::int32_t srcY = static_cast<std::int32_t>(static_cast<std::int64_t>(c.sy + row) * picture.height / h);
        const std::uint32_t* src = picture.Row(srcY);
        std::uint32_t* out = dst.Row(c.y + row) + c.x;
        for (std::int32_t col = 0; col < c.w; ++col) {
            const std::int32_t srcX =
                static_cast<std::int32_t>(static_cast<std::int64_t>(c.sx + col) * picture.width / w);
            out[col] = kOpaque | src[srcX];
        }
    }
}

void BitBlt(Surface& dst, std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h, const Surface& src,
            std::int32_t sx, std::int32_t sy, std::uint32_t operation) {
    if (operation != SRCAND && operation != MERGEPAINT && operation != SRCCOPY)
        throw GameError("Неизвестная растровая операция 0x" + std::to_string(operation));
    const Clip c = ClipCopy(dst.width, dst.height, x, y, w, h, src.width, src.height, sx, sy);
    if (c.Empty()) return;
    for (std::int32_t row = 0; row < c.h; ++row) {
        const std::uint32_t* in = src.Row(c.sy + row) + c.sx;
        std::uint32_t* out = dst.Row(c.y + row) + c.x;
        switch (operation) {
            case SRCAND:
                for (std::int32_t i = 0; i < c.w; ++i) out[i] = kOpaque | (out[i] & in[i]);
                break;
            case MERGEPAINT:
                for (std::int32_t i = 0; i < c.w; ++i) out[i] = kOpaque | (out[i] | ~in[i]);
                break;
            default:
                for (std::int32_t i = 0; i < c.w; ++i) out[i] = kOpaque | in[i];
                break;
        }
    }
}

void MaskedCopy(Surface& dst, std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h, const Surface& mask,
                const Surface& picture) {
    if (mask.width != picture.width || mask.height != picture.height) {
        // Only a broken asset gets here; the two plain copies clip each on its own.
        BitBlt(dst, x, y, w, h, mask, 0, 0, MERGEPAINT);
        BitBlt(dst, x, y, w, h, picture, 0, 0, SRCAND);
        return;
    }
    const Clip c = ClipCopy(dst.width, dst.height, x, y, w, h, mask.width, mask.height, 0, 0);
    for (std::int32_t row = 0; row < c.h; ++row) {
        const std::uint32_t* m = mask.Row(c.sy + row) + c.sx;
        const std::uint32_t* p = picture.Row(c.sy + row) + c.sx;
        std::uint32_t* out = dst.Row(c.y + row) + c.x;
        for (std::int32_t i = 0; i < c.w; ++i) out[i] = kOpaque | ((out[i] | ~m[i]) & p[i]);
    }
}

}  // namespace poekhali
