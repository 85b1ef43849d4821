// The game's icon, for the desktop's menu and the window: the hero on grass
// before a green tree. The 32, 48 and 64 pixel icons are composed at 1× from
// the game's own pictures, so the menu shows what the player will meet; 128
// and 256 are the 64 pixel icon enlarged two and four times pixel for pixel,
// so they stay as crisp; 16 pixels is too small for a hero of 30 rows and has
// a figure of its own, placed pixel by pixel.
#include <QColor>
#include <QPainter>
#include <array>
#include <cstdio>
#include <cstdlib>

#include "art.h"

namespace art {

namespace {

const QColor kFrame(20, 56, 18);  // the frame's outline: a dark shade of the grass

// Pixels outside a square with corners rounded by `radius` are cut away;
// the pixels on its edge take the frame's colour.
void RoundFrame(QImage& icon, int radius) {
    const int s = icon.width();
    auto inside = [&](int x, int y) {
        if (x < 0 || y < 0 || x >= s || y >= s) return false;
        // Distance beyond the corner circle's centre, per axis.
        const int dx = std::max({radius - x, x - (s - 1 - radius), 0});
        const int dy = std::max({radius - y, y - (s - 1 - radius), 0});
        return dx * dx + dy * dy <= radius * radius;
    };
    QImage out = icon.copy();
    for (int y = 0; y < s; ++y)
        for (int x = 0; x < s; ++x) {
            if (!inside(x, y)) out.setPixel(x, y, qRgba(0, 0, 0, 0));
            else if (!inside(x - 1, y) || !inside(x + 1, y) || !inside(x, y - 1) || !inside(x, y + 1))
                out.setPixel(x, y, kFrame.rgba());
        }
    icon = out;
}

// Grass of the light meadow tile, laid from the icon's top-left.
QImage Meadow(int size) {
    const QImage tile = Terrain(1).convertToFormat(QImage::Format_ARGB32);
    QImage icon(size, size, QImage::Format_ARGB32);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) icon.setPixel(x, y, tile.pixel(x % tile.width(), y % tile.height()));
    return icon;
}

// A finished picture (opaque figure, transparent surround) laid on the icon
// with its cell's top-left at `at`; parts outside the icon are cut off.
void Lay(QImage& icon, const QImage& figure, QPoint at) {
    for (int y = 0; y < figure.height(); ++y)
        for (int x = 0; x < figure.width(); ++x) {
            const QPoint p = at + QPoint(x, y);
            if (p.x() < 0 || p.y() < 0 || p.x() >= icon.width() || p.y() >= icon.height()) continue;
            const QRgb c = figure.pixel(x, y);
            if (qAlpha(c) == 255) icon.setPixel(p, c);
        }
}

// Where the tree's and the hero's cells stand in a scene of one size. The
// hero's figure fills rows 6..35 of its cell and columns 9..25; his boots
// stand one pixel above the frame.
struct Scene {
    int size;
    QPoint tree;
    QPoint hero;
};

QImage ComposedScene(const Scene& scene) {
    QImage icon = Meadow(scene.size);
    Lay(icon, FinishIcon(SmallObject(0)), scene.tree);
    Lay(icon, FinishIcon(HeroFigure(0)), scene.hero);
    RoundFrame(icon, scene.size / 8);
    return icon;
}

QImage Enlarged(const QImage& icon, int factor) {
    QImage out(icon.width() * factor, icon.height() * factor, QImage::Format_ARGB32);
    for (int y = 0; y < out.height(); ++y)
        for (int x = 0; x < out.width(); ++x) out.setPixel(x, y, icon.pixel(x / factor, y / factor));
    return out;
}

// The 16 pixel icon: the hero (red hair and beard, grey shirt, blue
// trousers) left of a round green tree.
// g grass, d darker grass, O crown outline, D crown shadow, C crown, L crown
// light, B bark, H hair, S skin, E eye, G shirt, T trousers, K boots.
constexpr std::array<const char*, 16> kSmall = {
    "................",
    ".ggggggggOOOOgg.",
    ".gdgggggOLLCCOg.",
    ".ggggggOLLCCCDO.",
    ".ggHHHHOLCCCCDO.",
    ".gHSSSSHCCCCDDO.",
    ".gHESESHCCCDDDO.",
    ".gHHSSHHOCDDDOg.",
    ".ggGHHGggOODOOg.",
    ".gGGGGGGgggBgdg.",
    ".gSGGGGSgggBggg.",
    ".ggTTTTgggBBBgg.",
    ".ggTggTgdggggdg.",
    ".ggTggTgggggggg.",
    ".gKKggKKggdgggg.",
    "................",
};

QColor SmallColour(char key) {
    switch (key) {
        case 'g': return QColor(84, 144, 56);
        case 'd': return QColor(60, 112, 42);
        case 'O': return QColor(22, 60, 20);
        case 'D': return QColor(30, 88, 28);
        case 'C': return QColor(56, 136, 42);
        case 'L': return QColor(112, 186, 68);
        case 'B': return QColor(112, 76, 44);
        case 'H': return QColor(198, 74, 32);
        case 'S': return QColor(236, 182, 138);
        case 'E': return QColor(40, 28, 24);
        case 'G': return QColor(194, 196, 202);
        case 'T': return QColor(64, 76, 124);
        case 'K': return QColor(94, 58, 32);
        default:
            std::fprintf(stderr, "artgen: the small icon has an unknown colour '%c'\n", key);
            std::abort();
    }
}

QImage SmallIcon() {
    QImage icon(16, 16, QImage::Format_ARGB32);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            const char key = kSmall[static_cast<std::size_t>(y)][x];
            icon.setPixel(x, y, key == '.' ? qRgba(0, 0, 0, 0) : SmallColour(key).rgba());
        }
    RoundFrame(icon, 2);
    return icon;
}

}  // namespace

QImage GameIcon(int size) {
    switch (size) {
        case 16: return SmallIcon();
        case 32: return ComposedScene({32, {10, -3}, {-6, -5}});
        case 48: return ComposedScene({48, {16, 1}, {-1, 10}});
        case 64: return ComposedScene({64, {25, 4}, {4, 26}});
        case 128: return Enlarged(GameIcon(64), 2);
        case 256: return Enlarged(GameIcon(64), 4);
        default:
            std::fprintf(stderr, "artgen: no icon of %d pixels\n", size);
            std::abort();
    }
}

}  // namespace art
