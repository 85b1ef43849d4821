#pragma once
// frmMain: the start window with its one button, "Поехали!".
#include <QPushButton>
#include <QWidget>
#include <functional>

namespace poekhali {

class GameWindow;

class StartWindow : public QWidget {
    Q_OBJECT
public:
    explicit StartWindow(QWidget* parent = nullptr);
    QPushButton* Command1() const { return command1_; }
    GameWindow* Game() const { return game_; }

    // Where the game window reads its map; the program's folder by default.
    static QString MapPath();

private:
    void Command1Click();
    QPushButton* command1_;
    GameWindow* game_ = nullptr;
};

}  // namespace poekhali
