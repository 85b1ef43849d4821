#pragma once
// frmGame: the 800 × 600 game window with its panels, the map view and the
// three timers. Every event is forwarded to one rule; after it the window
// copies the controls model onto its widgets.
#include <QTimer>
#include <QWidget>
#include <functional>
#include <memory>
#include <string>

#include "render/map_canvas.h"
#include "render/sprites.h"
#include "state/game.h"
#include "ui/game_layout.h"
#include "ui/map_view.h"

namespace poekhali {

class PanelDrag;
class QtTextPrinter;

class GameWindow : public QWidget {
    Q_OBJECT
public:
    // Runs the load step with the map at `mapPath`; a fault throws GameError.
    explicit GameWindow(const std::string& mapPath, QWidget* parent = nullptr);
    ~GameWindow() override;

    Game& State() { return game_; }
    const MapCanvas& Canvas() const { return canvas_; }
    const GameLayout& Layout() const { return *layout_; }
    QWidget* Panel(int i) const { return layout_->picFrame[static_cast<std::size_t>(i)]; }
    MapView* Map() const { return layout_->picMap; }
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
    void HandleImpl(const std::function<void()>& rule);
    void WireMapView();
    void WirePanels();
    void WireDrag();

    Game game_;
    SpriteSets sprites_;
    MapCanvas canvas_;
    std::unique_ptr<QtTextPrinter> printer_;  // the console's and overlay's text on picMap
    std::unique_ptr<GameLayout> layout_;
    std::unique_ptr<PanelDrag> drag_;
    QTimer timer1_, timer2_, timer3_;
};

template <class F>
void GameWindow::Handle(F&& rule) {
    HandleImpl(std::function<void()>(std::forward<F>(rule)));
}

}  // namespace poekhali
