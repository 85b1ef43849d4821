// mapshot FILE OUT.png [COLUMN,ROW,WIDTH,HEIGHT]: draws the whole map, or a
// region of it in cells, with the game's own renderer into a PNG. As in the
// game's view, an object is drawn only when its anchor cell lies inside the
// region; a region starting at 0,0 shows exactly what the first screen shows
// (without the hero).
#include <QGuiApplication>
#include <QImage>
#include <cstdio>
#include <iostream>
#include <sstream>

#include "render/draw_map.h"
#include "render/qt_assets.h"
#include "shell/game_error.h"

namespace {

struct Region {
    std::int32_t column = 0, row = 0, width = 0, height = 0;
};

bool ParseRegion(const std::string& text, Region& region) {
    char c1 = 0, c2 = 0, c3 = 0;
    std::istringstream in(text);
    in >> region.column >> c1 >> region.row >> c2 >> region.width >> c3 >> region.height;
    return in && in.peek() == EOF && c1 == ',' && c2 == ',' && c3 == ',' && region.width > 0 && region.height > 0 &&
           region.column >= 0 && region.row >= 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3 && argc != 4) {
        std::cerr << "usage: mapshot FILE OUT.png [COLUMN,ROW,WIDTH,HEIGHT]\n";
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    try {
        poekhali::Game game;
        game.map = poekhali::LoadMap(argv[1]);
        Region region{0, 0, game.map.MapMaxX + 1, game.map.MapMaxY + 1};
        if (argc == 4 && !ParseRegion(argv[3], region)) {
            std::cerr << "mapshot: область пишется «столбец,ряд,ширина,высота», найдено «" << argv[3] << "»\n";
            return 2;
        }
        if (region.column + region.width > game.map.MapMaxX + 1 || region.row + region.height > game.map.MapMaxY + 1) {
            std::cerr << "mapshot: область выходит за карту (" << game.map.MapMaxX + 1 << " × " << game.map.MapMaxY + 1
                      << " клеток)\n";
            return 2;
        }
        const poekhali::SpriteSets sprites = poekhali::LoadSpriteSets();
        poekhali::MapCanvas canvas;
        canvas.picMap = poekhali::Surface(region.width * poekhali::kCellWidth, region.height * poekhali::kCellHeight);
        // Terrain first, then objects in the view's order, as the game draws.
        for (std::int32_t i = 0; i < region.height; ++i)
            for (std::int32_t j = 0; j < region.width; ++j)
                poekhali::DrawEarthCell(game, sprites, canvas, region.column + j, region.row + i,
                                        poekhali::kCellWidth * j, poekhali::kCellHeight * i);
        for (std::int32_t i = 0; i < region.height; ++i)
            for (std::int32_t j = 0; j < region.width; ++j)
                poekhali::DrawObjectCell(game, sprites, canvas, region.column + j, region.row + i,
                                         poekhali::kCellWidth * j, poekhali::kCellHeight * i);
        const poekhali::Surface& s = canvas.picMap;
        QImage image(s.width, s.height, QImage::Format_RGB32);
        for (std::int32_t y = 0; y < s.height; ++y)
            std::copy(s.Row(y), s.Row(y) + s.width, reinterpret_cast<std::uint32_t*>(image.scanLine(y)));
        if (!image.save(QString::fromLocal8Bit(argv[2]), "PNG")) {
            std::cerr << "mapshot: не удалось записать " << argv[2] << "\n";
            return 1;
        }
    } catch (const poekhali::GameError& error) {
        std::cerr << "mapshot: " << error.what() << "\n";
        return 1;
    }
    return 0;
}
