#pragma once
// frmGame: the 800 × 600 game window with its panels, the map view and the
// three timers. Every event is forwarded to one rule; after it the window
// copies the controls model onto its widgets.
#include <QImage>
#include <QTimer>
#include <QWidget>
#include <array>
#include <string>

#include "render/map_canvas.h"
#include "render/sprites.h"
#include "shell/game.h"

namespace poekhali {

class MapView;

class GameWindow : public QWidget {
    Q_OBJECT
public:
    // Runs the load step with the map at `mapPath`; a fault throws GameError.
    explicit GameWindow(const std::string& mapPath, QWidget* parent = nullptr);
    ~GameWindow() override;

    Game& State() { return game_; }
    const MapCanvas& Canvas() const { return canvas_; }
    QWidget* Panel(int i) const { return panels_[static_cast<std::size_t>(i)]; }
    MapView* Map() const { return picMap_; }
    QTimer& Timer1() { return timer1_; }
    QTimer& Timer2() { return timer2_; }
    QTimer& Timer3() { return timer3_; }

    // Runs one rule inside the error guard, then shows the new state.
    template <class F>
    void Handle(F&& rule);
    void SyncControls();
    void Timer1Tick();
    void Timer2Tick();
    void Timer3Tick();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildPanels();
    void HandleImpl(const std::function<void()>& rule);

    Game game_;
    SpriteSets sprites_;
    MapCanvas canvas_;
    std::array<QWidget*, 4> panels_{};
    MapView* picMap_ = nullptr;
    QTimer timer1_, timer2_, timer3_;
};

template <class F>
void GameWindow::Handle(F&& rule) {
    HandleImpl(std::function<void()>(std::forward<F>(rule)));
}

// picMap: shows the composed frame whole and forwards its input.
class MapView : public QWidget {
    Q_OBJECT
public:
    MapView(GameWindow* window, QWidget* parent);
    void SetFrame(const Surface& surface);

protected:
    void paintEvent(QPaintEvent*) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    GameWindow* window_;
    QImage frame_;
};

}  // namespace poekhali
