#include "ui/start_window.h"

#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <algorithm>
#include <cerrno>
#include <unistd.h>
#include <vector>

#include "core/game_error.h"
#include "core/system_reason.h"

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
    if (QScreen* screen = QGuiApplication::primaryScreen()) move(Placement(screen->availableGeometry(), size()));
}

QPoint StartWindow::Placement(const QRect& area, const QSize& size) {
    const QPoint centred = area.center() - QPoint(size.width() / 2, size.height() / 2);
    // On a screen smaller than the window (640 × 480 at twice the size) the
    // centred corner lies above and left of the screen, the title bar out of
    // reach: the window then starts at the screen's corner.
    return QPoint(std::max(centred.x(), area.left()), std::max(centred.y(), area.top()));
}

namespace {

// The executable's path as the system links it. Qt's own answer reads that
// link too, but as UTF-8 text: a folder named in Latin-1 or KOI8-R comes back
// empty, and the game would look for "/test2.txt".
std::string ExecutablePath(int& error) {
    std::vector<char> buffer(1024);
    for (;;) {
        const ssize_t length = ::readlink("/proc/self/exe", buffer.data(), buffer.size());
        if (length < 0) {
            error = errno;
            return {};
        }
        if (static_cast<std::size_t>(length) < buffer.size()) return std::string(buffer.data(), static_cast<std::size_t>(length));
        buffer.resize(buffer.size() * 2);
    }
}

}  // namespace

std::string StartWindow::MapPath() {
    int error = 0;
    const std::string executable = ExecutablePath(error);
    // The link ends in the executable's name (with " (deleted)" after it
    // when the file was replaced since, as an upgrade does): the folder is
    // all before the last slash.
    const std::size_t slash = executable.rfind('/');
    if (slash != std::string::npos) return executable.substr(0, slash) + "/test2.txt";
    // Without /proc, Qt finds the program by other ways.
    const QString folder = QCoreApplication::applicationDirPath();
    if (!folder.isEmpty()) return QFile::encodeName(folder).toStdString() + "/test2.txt";
    throw GameError(std::string("Не удалось узнать, в какой папке лежит игра и её карта test2.txt: ") +
                    (error == ENAMETOOLONG ? "путь к этой папке длиннее, чем система может назвать"
                                           : SystemReason(error)));
}

void StartWindow::Command1Click() {
    Guard([this] {
        if (!game_) {
            // The load step runs to its end before the window is shown; a
            // fault there ends the program with no game window.
            game_ = new GameWindow(MapPath());
            game_->setAttribute(Qt::WA_DeleteOnClose);
        }
        game_->show();
        close();
    });
}

}  // namespace poekhali
