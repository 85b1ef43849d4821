// worldgen WORLD_DIR OBJECT_PICTURE_DIR OUT: writes the map file built from
// the world's source. Exit status 1 and a message naming the source line on
// any fault.
#include <cstdio>
#include <fstream>
#include <iostream>

#include "world_build.h"

int main(int argc, char** argv) {
    if (argc != 4) {
        std::cerr << "usage: worldgen WORLD_DIR OBJECT_PICTURE_DIR OUT\n";
        return 2;
    }
    try {
        const std::string text = worldgen::BuildWorld(argv[1], argv[2]);
        std::ofstream out(argv[3], std::ios::binary | std::ios::trunc);
        if (!out.write(text.data(), static_cast<std::streamsize>(text.size())) || !out.flush()) {
            std::cerr << "worldgen: не удалось записать " << argv[3] << "\n";
            return 1;
        }
    } catch (const worldgen::WorldError& error) {
        std::cerr << "worldgen: " << error.what() << "\n";
        return 1;
    }
    return 0;
}
