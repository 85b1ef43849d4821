// The game as `cmake --install` lays it out: started through its command
// (and through the menu entry's Exec line) from folders other than its own,
// it finds the shipped world in its private folder; with that world deleted
// it ends with the usual message naming the file.
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "e2e/e2e_fixture.h"
#include "world/map_state.h"

namespace poekhali::e2e {
namespace {

namespace fs = std::filesystem;

// A fresh prefix with the game installed into it, removed at the end.
class InstalledGame {
public:
    InstalledGame() {
        char pattern[] = "/tmp/poekhali-installed-XXXXXX";
        prefix_ = mkdtemp(pattern);
        const pid_t pid = Spawn({POEKHALI_CMAKE, "--install", POEKHALI_BUILD_DIR, "--prefix", prefix_}, "", Log());
        status_ = WaitExit(pid, 120);
    }
    ~InstalledGame() {
        std::error_code ignored;
        fs::remove(Log(), ignored);
        fs::remove_all(prefix_, ignored);
    }
    InstalledGame(const InstalledGame&) = delete;
    InstalledGame& operator=(const InstalledGame&) = delete;

    bool Installed() const { return status_ == 0; }
    std::string Log() const { return prefix_ + ".install.log"; }
    const std::string& Prefix() const { return prefix_; }
    std::string Command() const { return prefix_ + "/games/poekhali"; }
    std::string World() const { return prefix_ + "/lib/games/poekhali/test2.txt"; }
    // The Exec line of the installed menu entry, split at its blanks.
    std::vector<std::string> MenuExec() const {
        std::vector<std::string> argv;
        for (const auto& entry : fs::directory_iterator(prefix_ + "/share/applications")) {
            std::ifstream in(entry.path());
            for (std::string line; std::getline(in, line);)
                if (line.rfind("Exec=", 0) == 0) {
                    std::istringstream words(line.substr(5));
                    for (std::string w; words >> w;) argv.push_back(w);
                }
        }
        return argv;
    }

private:
    std::string prefix_;
    int status_ = -1;
};

// The shipped world's terrain and objects, for the first screen's picture.
FixtureMap ShippedWorld() {
    const MapState world = LoadMap(POEKHALI_SOURCE_DIR "/test2.txt");
    FixtureMap map(world.MapMaxX, world.MapMaxY,
                   [&](int c, int r) { return std::stoi(std::string(world.Code(Layer::Earth, r, c))); });
    for (int r = 0; r <= world.MapMaxY; ++r)
        for (int c = 0; c <= world.MapMaxX; ++c) map.Set(Layer::Object, c, r, std::string(world.Code(Layer::Object, r, c)));
    return map;
}

std::string TempFolder() {
    char pattern[] = "/tmp/poekhali-e2e-cwd-XXXXXX";
    return mkdtemp(pattern);
}

enum class Start { MenuExecLine, Command, LinkToCommand };

struct Launch {
    const char* name;
    Start start;
    std::string workingDir;  // "" for a fresh temporary folder
    bool readOnly;           // the working folder is made read-only
};

// Test names carry the case's name; this keeps its bytes out of them.
void PrintTo(const Launch& launch, std::ostream* out) { *out << launch.name; }

class Installed : public ::testing::TestWithParam<Launch> {
protected:
    void SetUp() override { FreshServer(); }
};

TEST_P(Installed, StartedFromAnotherFolderItPlaysTheShippedWorld) {
    const Launch& c = GetParam();
    const InstalledGame game;
    ASSERT_TRUE(game.Installed()) << ReadFile(game.Log());
    const std::string cwd = c.workingDir.empty() ? TempFolder() : c.workingDir;
    const std::string links = TempFolder();
    if (c.readOnly) {
        ASSERT_EQ(chmod(cwd.c_str(), 0555), 0);
    }

    std::vector<std::string> argv;
    switch (c.start) {
        case Start::MenuExecLine: argv = game.MenuExec(); break;
        case Start::Command: argv = {game.Command()}; break;
        case Start::LinkToCommand:
            // A player's own link (in ~/bin, say) to the installed command.
            fs::create_symlink(game.Command(), links + "/poekhali");
            argv = {links + "/poekhali"};
            break;
    }
    if (c.start == Start::MenuExecLine) {
        ASSERT_EQ(argv, std::vector<std::string>{game.Command()}) << "the menu entry starts something else";
    }

    {
        GameSession session(GameSession::Command{argv, cwd});
        ASSERT_TRUE(session.PressStart()) << session.Output();
        ASSERT_TRUE(session.WaitForGameWindow()) << session.Output();
        const FixtureMap world = ShippedWorld();
        const Image expected = ExpectedView(world, {0, 0, 7, 6, 0});
        const std::string shot = std::string("Installed.") + c.name;
        EXPECT_TRUE(session.WaitUntil(shot, [&](const Image& s) {
            return CountDifferent(s.Crop(kMapViewX, kMapViewY, kMapViewW, kMapViewH), expected) == 0;
        })) << "the map view never showed the shipped world's first screen; see " << ShotPath(shot);
        // The whole window, as a player sees it at the start.
        session.Shot().Save(ShotPath(shot + ".window"));
        EXPECT_EQ(session.QuitWithEscape(), 0) << session.Output();
    }
    if (c.readOnly) {
        EXPECT_TRUE(fs::is_empty(cwd)) << "the game wrote into its working folder";
        chmod(cwd.c_str(), 0755);
    }
    std::error_code ignored;
    fs::remove_all(links, ignored);
    if (c.workingDir.empty()) fs::remove_all(cwd, ignored);
}

INSTANTIATE_TEST_SUITE_P(
    Launches, Installed,
    ::testing::Values(Launch{"MenuExecLine", Start::MenuExecLine, "", false},
                      Launch{"CommandFromRoot", Start::Command, "/", false},
                      Launch{"CommandFromReadOnlyFolder", Start::Command, "", true},
                      Launch{"ThroughASymlinkToTheCommand", Start::LinkToCommand, "", false}),
    [](const ::testing::TestParamInfo<Launch>& info) { return std::string(info.param.name); });

TEST(InstalledWithoutWorld, EndsWithTheMessageNamingTheMissingFile) {
    FreshServer();
    const InstalledGame game;
    ASSERT_TRUE(game.Installed()) << ReadFile(game.Log());
    ASSERT_TRUE(fs::remove(game.World()));
    GameSession session(GameSession::Command{{game.Command()}, "/"});
    ASSERT_TRUE(session.PressStart()) << session.Output();
    // The message box is the one window besides the start window; Return
    // answers it, and the game ends.
    std::vector<unsigned long> boxes;
    for (int i = 0; i < 1200 && boxes.empty() && session.WaitForExit(0) == -1; ++i) {
        const auto start = Server().Windows(session.Pid(), 426, 270);
        for (const auto w : Server().AllWindows(session.Pid()))
            if (std::find(start.begin(), start.end(), w) == start.end()) boxes.push_back(w);
        if (boxes.empty()) SleepMs(50);
    }
    EXPECT_TRUE(Server().Windows(session.Pid(), 800, 600).empty()) << "a game window appeared";
    // A box just mapped may not take the key yet on a loaded machine: Return
    // again each second until the game ends.
    int status = -1;
    for (int second = 0; second < 60 && status == -1; ++second) {
        for (const auto box : boxes) Xdo({"key", "--window", std::to_string(box), "Return"});
        status = session.WaitForExit(1);
    }
    EXPECT_NE(status, 0);
    EXPECT_NE(status, -1) << "the game kept running";
    EXPECT_NE(session.Output().find(game.World()), std::string::npos) << session.Output();
}

}  // namespace
}  // namespace poekhali::e2e
