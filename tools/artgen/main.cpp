// artgen ASSETS_DIR [SHEETS_DIR [BEFORE_DIR]]: draws every picture of the game
// and writes it as PNG under ASSETS_DIR; with SHEETS_DIR, also the contact
// sheets; with BEFORE_DIR (an older copy of assets/), a sheet of what changed.
#include <QDir>
#include <QGuiApplication>
#include <cstdio>

#include "art.h"
#include "sheets.h"

namespace {

bool Save(const QImage& image, const QString& path) {
    QDir().mkpath(QFileInfo(path).path());
    // The PNG writer would un-premultiply with Qt's processor-dependent division.
    const QImage written = image.format() == QImage::Format_ARGB32_Premultiplied ? art::Straight(image) : image;
    if (!written.save(path, "PNG")) {
        std::fprintf(stderr, "artgen: cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: artgen ASSETS_DIR [SHEETS_DIR [BEFORE_DIR]]\n");
        return 2;
    }
    const QString out = QString::fromLocal8Bit(argv[1]);
    bool ok = true;
    for (int i = 0; i < art::kTerrainCount; ++i)
        ok &= Save(art::Terrain(i).convertToFormat(QImage::Format_RGB32), out + QString("/earth/%1.png").arg(i, 2, 10, QChar('0')));
    for (int i = 0; i < art::kObjectCount; ++i) {
        const art::Sprite s = art::FinishSprite(art::IsOneCellObject(i) ? art::SmallObject(i) : art::LargeObject(i));
        const QString base = out + QString("/objects/%1").arg(i, 3, 10, QChar('0'));
        ok &= Save(s.picture, base + ".png") && Save(s.mask, base + "_mask.png");
    }
    for (int d = 0; d < art::kHeroCount; ++d) {
        const art::Sprite s = art::FinishSprite(art::HeroFigure(d));
        const QString base = out + QString("/hero/%1").arg(d);
        ok &= Save(s.picture, base + ".png") && Save(s.mask, base + "_mask.png");
    }
    for (int i = 0; i < art::kIconCount; ++i)
        ok &= Save(art::FinishIcon(art::Icon(i)), out + QString("/items/%1.png").arg(i, 2, 10, QChar('0')));
    for (int u = 0; u <= static_cast<int>(art::UiPicture::ButtonNo); ++u) {
        const auto which = static_cast<art::UiPicture>(u);
        ok &= Save(art::Ui(which), out + "/ui/" + art::UiFileName(which));
    }
    for (const int size : art::kGameIconSizes)
        ok &= Save(art::GameIcon(size), out + QString("/icon/%1.png").arg(size));
    if (argc >= 3) ok &= art::WriteSheets(out, QString::fromLocal8Bit(argv[2]));
    if (argc >= 4) ok &= art::WriteChangesSheet(QString::fromLocal8Bit(argv[3]), out, QString::fromLocal8Bit(argv[2]));
    return ok ? 0 : 1;
}
