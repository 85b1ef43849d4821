#include "ui/error_exit.h"

#include <QApplication>
#include <QMessageBox>
#include <cstdio>
#include <cstdlib>
#include <unistd.h>

namespace poekhali {

namespace {
FailureHandler& Handler() {
    static FailureHandler handler;
    return handler;
}

// With no screen to show it on (the offscreen and minimal platforms), the
// message goes to stderr alone.
bool HasScreen() {
    const QString platform = QGuiApplication::platformName();
    return qApp && platform != QLatin1String("offscreen") && platform != QLatin1String("minimal");
}
}  // namespace

void SetFailureHandler(FailureHandler handler) { Handler() = std::move(handler); }

void FailAndExit(const std::string& message) {
    if (Handler()) {
        Handler()(message);
    } else {
        std::fprintf(stderr, "Поехали: ошибка: %s\n", message.c_str());
        std::fflush(stderr);
        if (HasScreen()) QMessageBox::critical(nullptr, QStringLiteral("Ошибка"), QString::fromStdString(message));
    }
    std::fflush(nullptr);
    // The windows and timers are left as they are: nothing is saved, and no
    // handler may run after the error.
    _exit(kErrorExitStatus);
}

}  // namespace poekhali
