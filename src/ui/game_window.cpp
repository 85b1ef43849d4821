#include "ui/game_window.h"

#include <QApplication>
#include <QKeyEvent>

#include "debug/console.h"
#include "items/offer.h"
#include "items/pack.h"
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

    layout_ = std::make_unique<GameLayout>(this);
    WireMapView();
    WirePanels();

    timer1_.setObjectName(QStringLiteral("Timer1"));
    timer2_.setObjectName(QStringLiteral("Timer2"));
    timer3_.setObjectName(QStringLiteral("Timer3"));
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

    // The first control in the focus order has the keyboard when the window
    // opens; the map view gets it only once clicked.
    layout_->picFrame[kPanelMap]->setFocus();
    qApp->installEventFilter(this);
}

GameWindow::~GameWindow() { qApp->removeEventFilter(this); }

void GameWindow::WireMapView() {
    MapView* view = layout_->picMap;
    connect(view, &MapView::keyDown, this, [this](int code) { Handle([this, code] { MapKeyDown(game_, code); }); });
    connect(view, &MapView::typed, this, [this](char32_t ch) { Handle([this, ch] { ConsoleKey(game_, ch); }); });
    connect(view, &MapView::mouseMoved, this,
            [this](double x, double y) { Handle([this, x, y] { MapMouseMove(game_, x, y); }); });
    connect(view, &MapView::mouseDown, this,
            [this](int button) { Handle([this, button] { MapMouseDown(game_, button); }); });
    connect(view, &MapView::clicked, this, [this] { Handle([this] { MapClick(game_); }); });
}

void GameWindow::WirePanels() {
    GameLayout& ui = *layout_;
    for (int i = 0; i < kPackSlots; ++i)
        connect(ui.imgPredmet[static_cast<std::size_t>(i)], &SlotImage::clicked, this,
                [this, i] { Handle([this, i] { SelectPackSlot(game_, i); }); });
    for (int i = 0; i < kEquipmentSlots; ++i)
        connect(ui.imgDospehi[static_cast<std::size_t>(i)], &SlotImage::clicked, this,
                [this, i] { Handle([this, i] { EquipmentSlotClick(game_, i); }); });
    connect(ui.imgPak, &SlotImage::clicked, this, [this] { Handle([this] { OpenPack(game_); }); });
    for (int i = 0; i < kPackButtons; ++i)
        connect(ui.cmdPackShow[static_cast<std::size_t>(i)], &QAbstractButton::clicked, this,
                [this, i] { Handle([this, i] { PackButtonClick(game_, i); }); });
    for (int i = 0; i < kOfferButtons; ++i)
        connect(ui.cmdOk[static_cast<std::size_t>(i)], &QAbstractButton::clicked, this,
                [this, i] { Handle([this, i] { OfferButtonClick(game_, i); }); });
    connect(ui.picPackShow, &PicturePanel::surfaceClicked, this,
            [this] { Handle([this] { RaisePanel(game_, kPanelPack); }); });
    connect(ui.picStatus, &PicturePanel::surfaceClicked, this,
            [this] { Handle([this] { RaisePanel(game_, kPanelStatus); }); });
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
    layout_->picMap->SetFrame(canvas_.picMap);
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

}  // namespace poekhali
