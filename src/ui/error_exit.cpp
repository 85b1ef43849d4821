#include "ui/error_exit.h"

#include <QApplication>
#include <QMessageBox>
#include <cstdio>
#include <cstdlib>
#include <unistd.h>

#include "core/terminal_text.h"

namespace poekhali {

namespace {
FailureHandler& Handler() {
    static FailureHandler handler;
    return handler;
}
std::function<void()>& Stop() {
    static std::function<void()> stop;
    return stop;
}
bool& Ended() {
    static bool ended = false;
    return ended;
}

// With no screen to show it on (the offscreen and minimal platforms), the
// message goes to stderr alone.
bool HasScreen() {
    const QString platform = QGuiApplication::platformName();
    return qApp && platform != QLatin1String("offscreen") && platform != QLatin1String("minimal");
}
}  // namespace

void SetFailureHandler(FailureHandler handler) { Handler() = std::move(handler); }
void SetFailureStop(std::function<void()> stop) { Stop() = std::move(stop); }
bool GameHasEnded() { return Ended(); }

void PrintErrorLine(const std::string& message) {
    std::fputs(ForTerminal("Поехали: ошибка: " + message + "\n").c_str(), stderr);
    std::fflush(stderr);
}

void FailAndExit(const std::string& message) {
    if (Ended()) {
        // A fault met while the first one's message is up cannot come from
        // the game, which no longer runs; the first message stands.
        PrintErrorLine(message);
        std::fflush(nullptr);
        _exit(kErrorExitStatus);
    }
    // First the game stands still: its timers stop and every handler is
    // shut, so nothing changes behind the message and the box can paint.
    Ended() = true;
    if (Stop()) Stop()();
    if (Handler()) {
        Handler()(message);
    } else {
        PrintErrorLine(message);
        if (HasScreen()) QMessageBox::critical(nullptr, QStringLiteral("Ошибка"), QString::fromStdString(message));
    }
    std::fflush(nullptr);
    // OK, Escape or closing the box ends the program; nothing is saved.
    _exit(kErrorExitStatus);
}

}  // namespace poekhali
