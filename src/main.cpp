// Poekhali: the start window opens the game.
#include <QApplication>
#include <QIcon>

#include "ui/start_window.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // Both windows carry the game's icon, the one the desktop's menu shows;
    // the menu entry's name lets the desktop tie the windows to it.
    QIcon icon;
    for (const int size : {16, 32, 48, 64, 128, 256})
        icon.addFile(QStringLiteral(":/assets/icon/%1.png").arg(size), QSize(size, size));
    QApplication::setWindowIcon(icon);
    QGuiApplication::setDesktopFileName(QStringLiteral(POEKHALI_APP_ID));
    poekhali::StartWindow start;
    start.show();
    return app.exec();
}
