// An empty window of the map view's size with the game's three timers (10,
// 50 and 1000 ms, of Qt's default type, as the game sets them) doing
// nothing: the cost of the event loop, the timers and the wake-ups alone,
// measured beside the game.
#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <array>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("idle_window"));
    window.resize(560, 504);
    window.move(900, 650);  // clear of the game's window, which measure_game.sh puts at 0, 0
    window.show();
    std::array<QTimer, 3> timers;
    const std::array<int, 3> intervals{10, 50, 1000};
    for (std::size_t i = 0; i < timers.size(); ++i) {
        timers[i].setInterval(intervals[i]);
        timers[i].callOnTimeout([] {});
        timers[i].start();
    }
    return app.exec();
}
