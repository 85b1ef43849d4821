#include "ui/game_window.h"

#include <QApplication>
#include <QKeyEvent>

#include "items/panel_drag.h"
#include "play/hero_step.h"
#include "media/qt_assets.h"
#include "media/qt_text_printer.h"
#include "ui/error_exit.h"
#include "game/frame.h"
#include "game/load_step.h"

namespace poekhali {

GameWindow::GameWindow(const std::string& mapPath, QWidget* parent)
    : QWidget(parent), printer_(std::make_unique<QtTextPrinter>(canvas_.picMap)), drag_(std::make_unique<PanelDrag>()) {
    canvas_.printer = printer_.get();
    setWindowTitle(QStringLiteral("Form1"));
    setFixedSize(800, 600);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::black);
    setPalette(pal);

    layout_ = std::make_unique<GameLayout>(this);
    WireMapView();
    WirePanels();
    WireDrag();

    timer1_.setObjectName(QStringLiteral("Timer1"));
    timer2_.setObjectName(QStringLiteral("Timer2"));
    timer3_.setObjectName(QStringLiteral("Timer3"));
    timer1_.setInterval(10);
    timer2_.setInterval(50);
    timer3_.setInterval(1000);
    connect(&timer1_, &QTimer::timeout, this, [this] { Timer1Tick(); });
    connect(&timer2_, &QTimer::timeout, this, [this] { Timer2Tick(); });
    connect(&timer3_, &QTimer::timeout, this, [this] { Timer3Tick(); });

    // The picture sets belong to the window from its creation on.
    sprites_ = LoadSpriteSets();
    game_.decimalSeparator = QLocale::system().decimalPoint().toStdString();
    // The load step: a fault here propagates to the caller, before the window
    // is ever shown.
    LoadStep(game_, mapPath);
    SyncControls();

    // The first control in the focus order has the keyboard when the window
    // opens; the map view gets it only once clicked.
    layout_->picFrame[kPanelMap]->setFocus();
    qApp->installEventFilter(this);
    SetFailureStop([this] {
        timer1_.stop();
        timer2_.stop();
        timer3_.stop();
        // The map view is painted from picMap, which a fault may have left
        // half drawn: the screen keeps the last frame painted whole.
        layout_->picMap->Freeze();
    });
}

GameWindow::~GameWindow() {
    SetFailureStop(nullptr);
    // picMap goes before the view does.
    layout_->picMap->Freeze();
    qApp->removeEventFilter(this);
}

void GameWindow::WireDrag() {
    // A press on a panel's own border grabs it; the panel keeps the pointer
    // until the release, so the moves and the release reach the same panel.
    for (int i = 0; i < kPanelCount; ++i) {
        PicturePanel* panel = layout_->picFrame[static_cast<std::size_t>(i)];
        connect(panel, &PicturePanel::surfacePressed, this, [this, i](int button, QPoint p) {
            Handle([this, i, button, p] { drag_->Press(game_, i, button, Point{p.x(), p.y()}); });
        });
        connect(panel, &PicturePanel::surfaceMoved, this, [this](QPoint p) {
            if (drag_->Active()) Handle([this, p] { drag_->Move(game_, Point{p.x(), p.y()}); });
        });
        connect(panel, &PicturePanel::surfaceReleased, this, [this](int button) {
            if (drag_->Active()) Handle([this, button] { drag_->Release(game_, button); });
        });
    }
}

void GameWindow::HandleImpl(const std::function<void()>& rule) {
    Guard([&] {
        rule();
        SyncControls();
    });
}

void GameWindow::SyncControls() {
    const Controls& ui = game_.ui;
    layout_->Show(ui);
    if (ui.timer1Enabled != timer1_.isActive()) ui.timer1Enabled ? timer1_.start() : timer1_.stop();
    if (ui.timer2Enabled != timer2_.isActive()) ui.timer2Enabled ? timer2_.start() : timer2_.stop();
    if (ui.timer3Enabled != timer3_.isActive()) ui.timer3Enabled ? timer3_.start() : timer3_.stop();
}

void GameWindow::Timer1Tick() {
    Handle([this] { DrawFrame(game_, sprites_, canvas_); });
    // The view paints straight from picMap: the rows the frame's notes say
    // may have changed since the screen was last given it are painted again.
    layout_->picMap->ShowSurface(canvas_.picMap, canvas_.changed.RowsToCompare());
    canvas_.changed.Shown();
}

void GameWindow::Timer2Tick() {
    Handle([this] { HeroStep(game_); });
}

void GameWindow::Timer3Tick() {
    Handle([this] { FrameRateTick(game_); });
}

bool GameWindow::eventFilter(QObject* watched, QEvent* event) {
    // A double-click is one click to the player: its second press, which Qt
    // reports as a double-click, never reaches a slot, button, panel or the
    // map view, so an exchange is not undone and a button not pressed twice.
    if (event->type() == QEvent::MouseButtonDblClick) {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (widget && widget->window() == this) return true;
    }
    // Once a fault has ended the game, its window takes no more input while
    // the message is up.
    if (GameHasEnded() && dynamic_cast<QInputEvent*>(event)) {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (widget && widget->window() == this) return true;
    }
    // The window sees typed characters before its controls: Escape ends the
    // program at once, wherever the keyboard is in the game window.
    if (event->type() == QEvent::KeyPress) {
        auto* widget = qobject_cast<QWidget*>(watched);
        auto* key = static_cast<QKeyEvent*>(event);
        if (widget && widget->window() == this && (key->key() == Qt::Key_Escape || key->text() == QChar(27))) {
            timer1_.stop();
            timer2_.stop();
            timer3_.stop();
            QCoreApplication::exit(0);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace poekhali
