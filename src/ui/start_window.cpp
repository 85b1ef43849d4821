#include "ui/start_window.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>

#include "ui/error_exit.h"
#include "ui/game_window.h"

namespace poekhali {

StartWindow::StartWindow(QWidget* parent) : QWidget(parent) {
    setWindowTitle(QStringLiteral("Form1"));
    setFixedSize(426, 270);
    command1_ = new QPushButton(QStringLiteral("Поехали!"), this);
    command1_->setObjectName(QStringLiteral("Command1"));
    command1_->setGeometry(144, 96, 121, 33);
    connect(command1_, &QPushButton::clicked, this, [this] { Command1Click(); });
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        move(area.center() - QPoint(width() / 2, height() / 2));
    }
}

QString StartWindow::MapPath() { return QCoreApplication::applicationDirPath() + QStringLiteral("/test2.txt"); }

void StartWindow::Command1Click() {
    Guard([this] {
        if (!game_) {
            // The load step runs to its end before the window is shown; a
            // fault there ends the program with no game window.
            game_ = new GameWindow(MapPath().toStdString());
            game_->setAttribute(Qt::WA_DeleteOnClose);
        }
        game_->show();
        close();
    });
}

}  // namespace poekhali
