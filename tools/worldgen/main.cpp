// worldgen WORLD_DIR OBJECT_PICTURE_DIR OUT: writes the map file built from
// the world's source. Exit status 1 and a message naming the source line on
// any fault.
#include <iostream>

#include "core/terminal_text.h"
#include "world_build.h"
#include "write_file.h"

int main(int argc, char** argv) {
    // Messages in the charset of the user's terminal.
    const poekhali::TerminalStream out(std::cout), err(std::cerr);
    if (argc != 4) {
        std::cerr << "usage: worldgen WORLD_DIR OBJECT_PICTURE_DIR OUT\n";
        return 2;
    }
    try {
        const std::string text = worldgen::BuildWorld(argv[1], argv[2]);
        // Whole or not at all: a failed write leaves the world that was there.
        toolfiles::WriteFileWhole(argv[3], text);
    } catch (const toolfiles::WriteError& error) {
        std::cerr << "worldgen: " << error.what() << "\n";
        return 1;
    } catch (const worldgen::WorldError& error) {
        std::cerr << "worldgen: " << error.what() << "\n";
        return 1;
    }
    return 0;
}
