/*
 * Runs the real game on the shared X server and drives it as a player would. A session makes its
 * own folder under /tmp, starts the game with its output going to output.txt there, sends input
 * through xdotool and watches the window through screenshots. PressStart must come before
 * WaitForGameWindow, which stores the window id and origin that Shot, Click, Keys, Type and Drag
 * then use; until then the id is 0 and the origin (0, 0). Once an exit is seen its status is kept;
 * the destructor kills a game still running and removes the folder.
 */
#include "e2e/game_session.h"

#include <signal.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>

namespace poekhali::e2e {

namespace fs = std::filesystem;

namespace {
// A function-local static, so Server() makes the X server on first use and FreshServer can swap it
// for another.
std::unique_ptr<XServer>& ServerSlot() {
    static std::unique_ptr<XServer> server;
    return server;
}
}  // namespace

XServer& Server() {
    if (!ServerSlot()) ServerSlot() = std::make_unique<XServer>();
    return *ServerSlot();
}

void FreshServer() {
    // The old server is destroyed before its replacement is built, so the two never exist at once.
    ServerSlot().reset();
    ServerSlot() = std::make_unique<XServer>();
}

std::string ShotPath(const std::string& name) {
    fs::create_directories(E2E_SHOTS_DIR);
    return std::string(E2E_SHOTS_DIR) + "/" + name + ".png";
}

GameSession::GameSession(const std::string& mapText, bool withMap) {
    // Makes sure the X server is up before the game starts.
    Server();
    char pattern[] = "/tmp/poekhali-e2e-XXXXXX";
    // mkdtemp fills in the X's of `pattern` in place; dir_ copies the resulting path.
    dir_ = mkdtemp(pattern);
    fs::copy_file(POEKHALI_EXE, dir_ + "/poekhali");
    if (withMap) WriteFile(dir_ + "/test2.txt", mapText);
    pid_ = Spawn({dir_ + "/poekhali"}, dir_, dir_ + "/output.txt");
}

GameSession::GameSession(const Command& command) {
    Server();
    char pattern[] = "/tmp/poekhali-e2e-XXXXXX";
    dir_ = mkdtemp(pattern);
    // The game runs in command.workingDir; dir_ only holds its output file.
    pid_ = Spawn(command.argv, command.workingDir, dir_ + "/output.txt");
}

GameSession::~GameSession() {
    // Only a game not yet seen to exit is killed and waited for.
    if (!ended_ && pid_ > 0) {
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
    }
    std::error_code ignored;
    fs::remove_all(dir_, ignored);
}

bool GameSession::PressStart() {
    // The game under AddressSanitizer on a busy machine can take a while.
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (std::chrono::steady_clock::now() < end) {
        const auto found = Server().Windows(pid_, 426, 270);
        int x = 0, y = 0;
        // A press that arrives before the window has drawn itself may be
        // lost: wait until the button is painted (its area is not one colour).
        if (!found.empty() && Server().Origin(found.front(), x, y)) {
            const Image button = Server().Grab(x + 144, y + 96, 121, 33);
            bool painted = false;
            // The button counts as painted once any of its pixels differs from the first one.
            for (const auto p : button.px) painted = painted || p != button.px.front();
            // Command1 lies at (144, 96), 121 × 33.
            if (painted) return Xdo({"mousemove", "--window", std::to_string(found.front()), "204", "112", "click", "1"});
        }
        // A game that has already exited cannot show the window, so the wait stops at once.
        if (WaitForExit(0) != -1) return false;
        SleepMs(50);
    }
    return false;
}

bool GameSession::WaitForGameWindow() {
    // One press of the painted button must open the game: it is never
    // pressed again, so a button that ignores its first click fails here.
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (std::chrono::steady_clock::now() < end) {
        const auto found = Server().Windows(pid_, 800, 600);
        if (!found.empty() && Server().Origin(found.front(), originX_, originY_)) {
            window_ = found.front();
            return true;
        }
        if (WaitForExit(0) != -1) return false;
        SleepMs(50);
    }
    std::fprintf(stderr, "no game window within 60 s of one press of the start button\n");
    return false;
}

// Uses the origin found by WaitForGameWindow; before that call it grabs from (0, 0).
Image GameSession::Shot() const { return Server().Grab(originX_, originY_, 800, 600); }

bool GameSession::WaitUntil(const std::string& name, const std::function<bool(const Image&)>& seen, double seconds) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    Image last;
    do {
        // The latest frame is kept so that a timeout saves what was last seen.
        last = Shot();
        if (seen(last)) return true;
        SleepMs(40);
    } while (std::chrono::steady_clock::now() < end);
    last.Save(ShotPath(name));
    return false;
}

bool GameSession::Click(int x, int y, int button) {
    return Xdo({"mousemove", "--window", Win(), std::to_string(x), std::to_string(y), "click", std::to_string(button)});
}

bool GameSession::Keys(const std::vector<std::string>& keys) {
    std::vector<std::string> args{"key", "--window", Win(), "--delay", "30"};
    args.insert(args.end(), keys.begin(), keys.end());
    return Xdo(args);
}

bool GameSession::Type(const std::string& text) { return Xdo({"type", "--window", Win(), "--delay", "30", text}); }

bool GameSession::Drag(int fromX, int fromY, int toX, int toY, int button) {
    const std::string b = std::to_string(button);
    std::vector<std::string> args{"mousemove", "--window", Win(), std::to_string(fromX), std::to_string(fromY),
                                  "mousedown", b};
    // Four moves at quarter steps: from x = 100 to 300 they go to 150, 200, 250 and 300, and the
    // last one ends exactly on the target.
    for (int step = 1; step <= 4; ++step) {
        args.insert(args.end(), {"sleep", "0.05", "mousemove", "--window", Win(),
                                 std::to_string(fromX + (toX - fromX) * step / 4),
                                 std::to_string(fromY + (toY - fromY) * step / 4)});
    }
    args.insert(args.end(), {"sleep", "0.05", "mouseup", b});
    return Xdo(args);
}

int GameSession::QuitWithEscape() {
    // xdotool may fail once the window it typed at has gone: only the exit
    // of the game tells.
    Keys({"Escape"});
    return WaitForExit(30);
}

int GameSession::WaitForExit(double seconds) {
    // Once an exit has been seen, its saved status is returned without waiting again.
    if (ended_) return status_;
    status_ = WaitExit(pid_, seconds);
    // -1 means the game is still running, so a later call will wait again.
    if (status_ != -1) ended_ = true;
    return status_;
}

std::string GameSession::Output() const { return ReadFile(dir_ + "/output.txt"); }

}  // namespace poekhali::e2e
