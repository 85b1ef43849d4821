#pragma once
// One run of the real game: copied with its map into a fresh folder, started
// on the tests' X server, driven through xdotool, watched through screenshots.
#include <sys/types.h>

#include <functional>
#include <string>
#include <vector>

#include "e2e/x_harness.h"

namespace poekhali::e2e {

// The X server shared by the tests of this process.
XServer& Server();
// Replaces the X server with a new one, so that nothing of an earlier test's
// game (its windows, their reused ids, the pointer) can reach the next test.
void FreshServer();

class GameSession {
public:
    // `mapText` is written as test2.txt beside the game unless `withMap` is false.
    explicit GameSession(const std::string& mapText, bool withMap = true);
    // Runs `command` (an installed game, say) as it is, in `workingDir`.
    struct Command {
        std::vector<std::string> argv;
        std::string workingDir;
    };
    explicit GameSession(const Command& command);
    ~GameSession();
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    // The folder of the game's copy and its output.
    const std::string& Dir() const { return dir_; }
    pid_t Pid() const { return pid_; }

    // Waits for the start window and clicks "Поехали!"; false if it never came.
    bool PressStart();
    // Waits for the 800 × 600 game window; false if it never came.
    bool WaitForGameWindow();

    // The game window's inner area, 800 × 600.
    Image Shot() const;
    // Polls screenshots until `seen` holds; on a timeout saves the last
    // screenshot as <name>.png in the shots folder and returns false.
    bool WaitUntil(const std::string& name, const std::function<bool(const Image&)>& seen, double seconds = 30);

    // Input at window coordinates, through the real X server.
    bool Click(int x, int y, int button = 1);
    bool Keys(const std::vector<std::string>& keys);
    bool Type(const std::string& text);
    // Left button pressed at `from`, moved in a few steps, released at `to`.
    bool Drag(int fromX, int fromY, int toX, int toY, int button = 1);

    // Presses Escape and returns the exit status (-1 if it kept running).
    int QuitWithEscape();
    // Exit status once the game ends within `seconds`, else -1.
    int WaitForExit(double seconds);
    std::string Output() const;

private:
    std::string dir_;
    pid_t pid_ = -1;
    bool ended_ = false;
    int status_ = -1;
    unsigned long window_ = 0;
    int originX_ = 0, originY_ = 0;
    std::string Win() const { return std::to_string(window_); }
};

// Folder for the screenshots of failed waits.
std::string ShotPath(const std::string& name);

}  // namespace poekhali::e2e
