#pragma once
// Helpers for widget tests: a map file in a temporary folder, and a game
// window loaded from it.
#include <QTemporaryDir>
#include <fstream>
#include <memory>
#include <string>

#include "ui/game_window.h"

namespace poekhali::test {

class MapFile {
public:
    explicit MapFile(const std::string& text) {
        path_ = (dir_.path() + "/test2.txt").toStdString();
        std::ofstream(path_, std::ios::binary) << text;
    }
    const std::string& Path() const { return path_; }

private:
    QTemporaryDir dir_;
    std::string path_;
};

}  // namespace poekhali::test
