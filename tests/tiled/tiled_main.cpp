// The Tiled tests draw tilesets with the game's pictures and fonts, so they
// run with one application object on Qt's offscreen platform; Tiled itself,
// run from them, inherits the platform.
#include <gtest/gtest.h>

#include <QGuiApplication>

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
