// mapcheck FILE: lists every fault the game would meet in a map file, one a
// line. Exit status 0 when clean, 1 when faults were found, 2 when the file
// could not be read.
#include <fstream>
#include <iostream>
#include <iterator>

#include "map_check.h"
#include "shell/game_error.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: mapcheck FILE\n";
        return 2;
    }
    const std::string path = argv[1];
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        std::cerr << "mapcheck: не удалось открыть " << path << "\n";
        return 2;
    }
    const std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    try {
        const auto faults = mapcheck::CheckMapBytes(bytes, path);
        for (const auto& fault : faults) std::cout << mapcheck::Describe(path, fault) << "\n";
        if (faults.empty()) {
            std::cout << path << ": ошибок нет\n";
            return 0;
        }
        std::cout << path << ": ошибок " << faults.size() << "\n";
        return 1;
    } catch (const poekhali::GameError& error) {
        std::cerr << "mapcheck: " << error.what() << "\n";
        return 2;
    }
}
