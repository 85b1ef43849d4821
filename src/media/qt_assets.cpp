/*
 * Loads pictures embedded as Qt resources below ":/assets/" and throws GameError when one is
 * missing. Numbered sets use zero-padded file names, are converted to RGB32 and copied into
 * Surfaces, then passed to PrepareSprites. Item icons are loaded once, on the first call, into a
 * static vector of pixmaps.
 */
#include "media/qt_assets.h"

#include <vector>

#include "core/game_error.h"

namespace poekhali {

namespace {

// Converting to RGB32 first makes each scan line exactly width 32-bit words, the layout copied
// into each Surface row.
Surface ToSurface(const QImage& image) {
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    Surface surface(rgb.width(), rgb.height());
    for (int y = 0; y < rgb.height(); ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(rgb.constScanLine(y));
        std::copy(row, row + rgb.width(), surface.Row(y));
    }
    return surface;
}

QString Numbered(const char* folder, int index, int digits, const char* suffix = "") {
    // For example, folder "objects", index 7, digits 3 and suffix "_mask" give
    // "objects/007_mask.png".
    return QString("%1/%2%3.png").arg(folder).arg(index, digits, 10, QChar('0')).arg(suffix);
}

std::vector<Surface> LoadSet(const char* folder, int count, int digits, const char* suffix = "") {
    std::vector<Surface> set;
    set.reserve(static_cast<std::size_t>(count));
    // One missing picture throws, so no partial set is returned.
    for (int i = 0; i < count; ++i) set.push_back(ToSurface(LoadAsset(Numbered(folder, i, digits, suffix))));
    return set;
}

}  // namespace

QImage LoadAsset(const QString& relativePath) {
    QImage image(QStringLiteral(":/assets/") + relativePath);
    if (image.isNull())
        throw GameError("В программе нет картинки assets/" + relativePath.toStdString());
    return image;
}

SpriteSets LoadSpriteSets() {
    SpriteSets sets;
    sets.earth = LoadSet("earth", kEarthCount, 2);
    sets.objectPic = LoadSet("objects", kObjectCount, 3);
    sets.objectMask = LoadSet("objects", kObjectCount, 3, "_mask");
    sets.heroPic = LoadSet("hero", kHeroCount, 1);
    sets.heroMask = LoadSet("hero", kHeroCount, 1, "_mask");
    PrepareSprites(sets);
    return sets;
}

const QPixmap& SubjectIcon(std::int32_t index) {
    // The index is checked before the cache is filled, so a bad index throws without loading any
    // icon.
    CheckSetIndex("imgSubject", index, kSubjectCount);
    static std::vector<QPixmap> icons;
    if (icons.empty()) {
        icons.reserve(kSubjectCount);
        for (int i = 0; i < kSubjectCount; ++i) icons.push_back(QPixmap::fromImage(LoadAsset(Numbered("items", i, 2))));
    }
    return icons[static_cast<std::size_t>(index)];
}

}  // namespace poekhali
