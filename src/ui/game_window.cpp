#include "ui/game_window.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include "debug/console.h"
#include "play/hero_step.h"
#include "play/input.h"
#include "shell/error_exit.h"
#include "shell/frame.h"
#include "shell/load_step.h"

namespace poekhali {

GameWindow::GameWindow(const std::string& mapPath, QWidget* parent) : QWidget(parent) {
    setWindowTitle(QStringLiteral("Form1"));
    setFixedSize(800, 600);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::black);
    setPalette(pal);

    BuildPanels();

    timer1_.setInterval(10);
    timer2_.setInterval(50);
    timer3_.setInterval(1000);
    connect(&timer1_, &QTimer::timeout, this, [this] { Timer1Tick(); });
    connect(&timer2_, &QTimer::timeout, this, [this] { Timer2Tick(); });
    connect(&timer3_, &QTimer::timeout, this, [this] { Timer3Tick(); });

    game_.decimalSeparator = QLocale::system().decimalPoint().toStdString();
    // The load step: a fault here propagates to the caller, before the window
    // is ever shown.
    LoadStep(game_, mapPath);
    SyncControls();

    qApp->installEventFilter(this);
}

GameWindow::~GameWindow() { qApp->removeEventFilter(this); }

void GameWindow::BuildPanels() {
    static const QRect kPanelRects[4] = {QRect(16, 16, 574, 518), QRect(608, 16, 159, 518),
                                         QRect(312, 208, 414, 320), QRect(184, 456, 372, 138)};
    for (int i = 0; i < 4; ++i) {
        auto* panel = new QWidget(this);
        panel->setObjectName(QStringLiteral("picFrame%1").arg(i));
        panel->setGeometry(kPanelRects[i]);
        panels_[static_cast<std::size_t>(i)] = panel;
    }
    picMap_ = new MapView(this, panels_[0]);
    picMap_->setObjectName(QStringLiteral("picMap"));
    picMap_->setGeometry(7, 7, kMapViewWidth, kMapViewHeight);
}

void GameWindow::HandleImpl(const std::function<void()>& rule) {
    Guard([&] {
        rule();
        SyncControls();
    });
}

void GameWindow::SyncControls() {
    const Controls& ui = game_.ui;
    for (int i = 0; i < kPanelCount; ++i) {
        QWidget* panel = panels_[static_cast<std::size_t>(i)];
        panel->setVisible(ui.panelVisible[static_cast<std::size_t>(i)]);
        panel->move(ui.panelPos[static_cast<std::size_t>(i)].x, ui.panelPos[static_cast<std::size_t>(i)].y);
    }
    for (int panel : ui.panelOrder) panels_[static_cast<std::size_t>(panel)]->raise();
    if (ui.timer1Enabled != timer1_.isActive()) ui.timer1Enabled ? timer1_.start() : timer1_.stop();
    if (ui.timer2Enabled != timer2_.isActive()) ui.timer2Enabled ? timer2_.start() : timer2_.stop();
    if (ui.timer3Enabled != timer3_.isActive()) ui.timer3Enabled ? timer3_.start() : timer3_.stop();
}

void GameWindow::Timer1Tick() {
    Handle([this] { DrawFrame(game_, sprites_, canvas_); });
    picMap_->SetFrame(canvas_.picMap);
}

void GameWindow::Timer2Tick() {
    Handle([this] { HeroStep(game_); });
}

void GameWindow::Timer3Tick() {
    Handle([this] { FrameRateTick(game_); });
}

bool GameWindow::eventFilter(QObject* watched, QEvent* event) {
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

MapView::MapView(GameWindow* window, QWidget* parent) : QWidget(parent), window_(window) {
    setFocusPolicy(Qt::ClickFocus);
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void MapView::SetFrame(const Surface& surface) {
    // A copy of the finished frame: the widget only ever paints whole frames.
    frame_ = QImage(reinterpret_cast<const uchar*>(surface.pixels.data()), surface.width, surface.height,
                    surface.width * 4, QImage::Format_RGB32)
                 .copy();
    update();
}

void MapView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (!frame_.isNull()) painter.drawImage(0, 0, frame_);
    else painter.fillRect(rect(), QColor(0, 128, 128));
}

void MapView::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    int code = 0;
    switch (key) {
        case Qt::Key_Left: code = kKeyLeft; break;
        case Qt::Key_Up: code = kKeyUp; break;
        case Qt::Key_Right: code = kKeyRight; break;
        case Qt::Key_Down: code = kKeyDown; break;
        case Qt::Key_Space: code = kKeySpace; break;
        default: break;
    }
    if (code != 0) window_->Handle([this, code] { MapKeyDown(window_->State(), code); });
    const QString text = event->text();
    for (const char32_t ch : text.toStdU32String())
        window_->Handle([this, ch] { ConsoleKey(window_->State(), ch); });
    event->accept();
}

void MapView::mouseMoveEvent(QMouseEvent* event) {
    const QPointF p = event->position();
    window_->Handle([this, p] { MapMouseMove(window_->State(), p.x(), p.y()); });
}

void MapView::mousePressEvent(QMouseEvent* event) {
    const int button = event->button() == Qt::LeftButton ? 1 : event->button() == Qt::RightButton ? 2 : 4;
    window_->Handle([this, button] { MapMouseDown(window_->State(), button); });
}

void MapView::mouseReleaseEvent(QMouseEvent* event) {
    if (rect().contains(event->position().toPoint()))
        window_->Handle([this] { MapClick(window_->State()); });
}

}  // namespace poekhali
