// Poekhali: the start window opens the game.
#include <QApplication>

#include "ui/start_window.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    poekhali::StartWindow start;
    start.show();
    return app.exec();
}
