// tiledmap export [--data csv|base64|zlib|gzip] MAP.txt OUT.tmx
// tiledmap import IN.tmx|IN.tmj OUT.txt
//
// export writes the map as a Tiled map with its tilesets beside it (in
// tilesets/); import reads a map saved by Tiled back into a map file the game
// reads. Exit status 0 on success, 1 when the input is wrong (one message
// says what), 2 when a file cannot be read or the command line is wrong.
#include <QFile>
#include <QGuiApplication>
#include <cstring>
#include <iostream>
#include <string>

#include "core/terminal_text.h"
#include "core/game_error.h"
#include "media/qt_assets.h"
#include "tiled_export.h"
#include "tiled_import.h"
#include "world/map_state.h"

namespace {

// A file name as Qt opens it. Qt reads every name as UTF-8: a name in
// another encoding (é in Latin-1, a folder from an old archive) would open or
// write a different file, with � where its letters were, so it is refused.
struct BadFileName {
    std::string name;
};
QString FileName(const char* argument) {
    const QString name = QFile::decodeName(argument);
    if (QFile::encodeName(name) != QByteArray(argument)) throw BadFileName{argument};
    return name;
}

int Usage() {
    std::cerr << "usage: tiledmap export [--data csv|base64|zlib|gzip] MAP.txt OUT.tmx\n"
                 "       tiledmap import IN.tmx|IN.tmj OUT.txt\n";
    return 2;
}

int Export(int argc, char** argv) {
    tiledmap::LayerData data = tiledmap::LayerData::Csv;
    int at = 2;
    if (argc == 6 && std::strcmp(argv[2], "--data") == 0) {
        const std::string kind = argv[3];
        if (kind == "csv") data = tiledmap::LayerData::Csv;
        else if (kind == "base64") data = tiledmap::LayerData::Base64;
        else if (kind == "zlib") data = tiledmap::LayerData::Zlib;
        else if (kind == "gzip") data = tiledmap::LayerData::Gzip;
        else return Usage();
        at = 4;
    } else if (argc != 4) {
        return Usage();
    }
    const QString out = FileName(argv[at + 1]);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    try {
        const poekhali::MapState map = poekhali::LoadMap(argv[at]);
        tiledmap::ExportMap(map, poekhali::LoadSpriteSets(), out, data);
    } catch (const poekhali::MapFileUnreadable& error) {
        std::cerr << "tiledmap: " << error.what() << "\n";
        return 2;
    } catch (const poekhali::GameError& error) {
        std::cerr << "tiledmap: " << error.what() << "\n";
        return 1;
    } catch (const tiledmap::ExportError& error) {
        std::cerr << "tiledmap: " << error.what() << "\n";
        return 1;
    }
    return 0;
}

int Import(int argc, char** argv) {
    if (argc != 4) return Usage();
    try {
        const QString out = FileName(argv[3]);
        const std::string text = tiledmap::ImportMapFile(FileName(argv[2]));
        tiledmap::WriteMapFile(out, text);
    } catch (const tiledmap::ImportError& error) {
        std::cerr << "tiledmap: " << error.what() << "\n";
        return error.Status();
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    // Messages in the charset of the user's terminal.
    const poekhali::TerminalStream out(std::cout), err(std::cerr);
    try {
        if (argc >= 2 && std::strcmp(argv[1], "export") == 0) return Export(argc, argv);
        if (argc >= 2 && std::strcmp(argv[1], "import") == 0) return Import(argc, argv);
    } catch (const BadFileName& bad) {
        std::cerr << "tiledmap: " << poekhali::PrintableText(bad.name)
                  << ": имя файла не в UTF-8, а tiledmap открывает и пишет только такие имена\n";
        return 2;
    }
    return Usage();
}
