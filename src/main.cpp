// Poekhali: the start window opens the game.
#include <QApplication>
#include <QIcon>
#include <QStringList>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <unistd.h>

#include "core/terminal_text.h"
#include "ui/error_exit.h"
#include "ui/start_window.h"

namespace {

// What Qt says while it opens the screen, held back until the screen is
// open: when it cannot be, Qt ends the program with an abort (a core dump
// and status 134) after three English lines that advise reinstalling it.
// The game says instead, in one line, what is missing, and ends with its
// error status.
struct HeldMessages {
    QStringList texts;      // for the game's one line, should the screen fail
    QStringList formatted;  // as Qt would have written them, should it open
};
HeldMessages& StartMessages() {
    static HeldMessages messages;
    return messages;
}
QtMessageHandler& QtHandler() {
    static QtMessageHandler handler = nullptr;
    return handler;
}

// The screen Qt was asked for: -platform on the command line, then
// QT_QPA_PLATFORM, else X11, the one this build is made for.
std::string Platform(int argc, char** argv) {
    for (int i = 1; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], "-platform") == 0 || std::strcmp(argv[i], "--platform") == 0) return argv[i + 1];
    const char* env = std::getenv("QT_QPA_PLATFORM");
    return env && *env ? env : "xcb";
}

std::string NoScreenMessage(const std::string& platform) {
    const char* display = std::getenv("DISPLAY");
    std::string message;
    if (platform.rfind("xcb", 0) != 0)
        message = "не удалось открыть окно: экран Qt «" + platform + "» (QT_QPA_PLATFORM) не запустился";
    else if (!display || !*display)
        message = "окну игры нужен экран X11, а переменная DISPLAY не задана: игра запущена не с рабочего стола";
    else
        message = std::string("не удалось подключиться к экрану X11 «") + display + "» (переменная DISPLAY)";
    if (!StartMessages().texts.isEmpty())
        message += " (Qt: " + StartMessages().texts.join(QStringLiteral("; ")).toStdString() + ")";
    return poekhali::PrintableText(message);
}

std::string& AskedPlatform() {
    static std::string platform;
    return platform;
}

void HoldStartMessages(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type != QtFatalMsg) {
        StartMessages().texts.append(text.trimmed());
        StartMessages().formatted.append(qFormatLogMessage(type, context, text));
        return;
    }
    // Qt's last words advise reinstalling; the warnings before them say why.
    if (StartMessages().texts.isEmpty()) StartMessages().texts.append(text.trimmed());
    poekhali::PrintErrorLine(NoScreenMessage(AskedPlatform()));
    _exit(poekhali::kErrorExitStatus);
}

// A launcher may start the game with stdin, stdout or stderr closed. The
// next file the game opens would take that number: the X server's
// connection, say, as stderr, and the first warning written there would
// break the connection and no window would ever show. Each closed one is
// opened on /dev/null first.
void KeepStandardStreamsOpen() {
    for (int fd = 0; fd <= 2; ++fd) {
        if (::fcntl(fd, F_GETFD) != -1 || errno != EBADF) continue;
        const int null = ::open("/dev/null", O_RDWR);
        if (null >= 0 && null != fd) {
            ::dup2(null, fd);
            ::close(null);
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    KeepStandardStreamsOpen();
    // The terminal's charset for the game's messages, read before Qt starts.
    poekhali::TerminalCharset();
    AskedPlatform() = Platform(argc, argv);
    QtHandler() = qInstallMessageHandler(HoldStartMessages);
    QApplication app(argc, argv);
    // The screen is open: what Qt said meanwhile goes out as it would have.
    qInstallMessageHandler(QtHandler());
    for (const QString& message : StartMessages().formatted) std::fprintf(stderr, "%s\n", qPrintable(message));
    StartMessages() = {};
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
