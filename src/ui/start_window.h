#pragma once
// frmMain: the start window with its one button, "Поехали!".
#include <QPushButton>
#include <QWidget>
#include <functional>
#include <string>

namespace poekhali {

class GameWindow;

class StartWindow : public QWidget {
    Q_OBJECT
public:
    explicit StartWindow(QWidget* parent = nullptr);
    QPushButton* Command1() const { return command1_; }
    GameWindow* Game() const { return game_; }

    // Where the game window reads its map: test2.txt in the program's folder,
    // by the bytes the system names that folder with (a folder named in
    // another encoding than UTF-8 is found all the same). Throws GameError
    // when the folder cannot be known.
    static std::string MapPath();

    // Where the window opens on a screen's free `area`: in its middle, but
    // never with its title bar above or left of the screen.
    static QPoint Placement(const QRect& area, const QSize& size);

private:
    void Command1Click();
    QPushButton* command1_;
    GameWindow* game_ = nullptr;
};

}  // namespace poekhali
