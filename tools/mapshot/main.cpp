// mapshot FILE OUT.png [COLUMN,ROW,WIDTH,HEIGHT]: draws the whole map, or a
// region of it in cells, with the game's own renderer into a PNG. As in the
// game's view, an object is drawn only when its anchor cell lies inside the
// region, so 0,0,16,14 shows the first screen as the game does (without the
// hero). Exit status 0 on success, 1 when the map cannot be drawn or the
// picture written (an old OUT.png is then left as it was), 2 on a wrong
// command line.
#include <QBuffer>
#include <QGuiApplication>
#include <QImage>
#include <iostream>

#include "core/terminal_text.h"
#include "map_shot.h"
#include "media/qt_assets.h"
#include "core/game_error.h"
#include "write_file.h"

int main(int argc, char** argv) {
    // Messages in the charset of the user's terminal.
    const poekhali::TerminalStream out(std::cout), err(std::cerr);
    if (argc != 3 && argc != 4) {
        std::cerr << "usage: mapshot FILE OUT.png [COLUMN,ROW,WIDTH,HEIGHT]\n";
        return 2;
    }
    std::optional<mapshot::Region> region;
    if (argc == 4 && !(region = mapshot::ParseRegion(argv[3]))) {
        std::cerr << "mapshot: область пишется «столбец,ряд,ширина,высота», найдено «" << argv[3] << "»\n";
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    try {
        poekhali::Game game;
        game.map = poekhali::LoadMap(argv[1]);
        const poekhali::Surface shot =
            mapshot::Shot(game, poekhali::LoadSpriteSets(), region ? *region : mapshot::WholeMap(game));
        QImage image(shot.width, shot.height, QImage::Format_RGB32);
        for (std::int32_t y = 0; y < shot.height; ++y)
            std::copy(shot.Row(y), shot.Row(y) + shot.width, reinterpret_cast<std::uint32_t*>(image.scanLine(y)));
        // The picture is made in memory and written whole: a file Qt wrote
        // itself could end short on a full disk while the save says it did.
        QByteArray png;
        QBuffer buffer(&png);
        if (!buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, "PNG")) {
            std::cerr << "mapshot: не удалось сжать картинку в PNG\n";
            return 1;
        }
        toolfiles::WriteFileWhole(argv[2], std::string_view(png.constData(), static_cast<std::size_t>(png.size())));
    } catch (const toolfiles::WriteError& error) {
        std::cerr << "mapshot: " << error.what() << "\n";
        return 1;
    } catch (const poekhali::GameError& error) {
        std::cerr << "mapshot: " << error.what() << "\n";
        return 1;
    }
    return 0;
}
