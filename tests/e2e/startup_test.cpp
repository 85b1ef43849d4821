// A map that cannot be read ends the game at the start button: a message
// box naming the fault, no game window, the error status once it is answered.
#include <algorithm>

#include "e2e/e2e_fixture.h"

namespace poekhali::e2e {
namespace {

struct BadStart {
    const char* name;
    bool withMap;
    std::string mapText;
    std::string named;  // what the message must name; "@" stands for the game's folder
};

class Startup : public ::testing::TestWithParam<BadStart> {};

TEST_P(Startup, FaultyMapEndsTheGameWithAMessageAndNoGameWindow) {
    const BadStart& c = GetParam();
    FreshServer();
    GameSession game(c.mapText, c.withMap);
    ASSERT_TRUE(game.PressStart()) << game.Output();
    std::string named = c.named;
    if (named.front() == '@') named = game.Dir() + named.substr(1);
    // The message box is a window of the game beside the start window;
    // Return answers it.
    std::vector<unsigned long> boxes;
    for (int i = 0; i < 1200 && boxes.empty() && game.WaitForExit(0) == -1; ++i) {
        const auto start = Server().Windows(game.Pid(), 426, 270);
        for (const auto w : Server().AllWindows(game.Pid()))
            if (std::find(start.begin(), start.end(), w) == start.end()) boxes.push_back(w);
        if (boxes.empty()) SleepMs(50);
    }
    EXPECT_TRUE(Server().Windows(game.Pid(), 800, 600).empty()) << "a game window appeared";
    ASSERT_EQ(boxes.size(), 1u) << "no message box; " << game.Output();
    Image shot;
    if (!WaitForBoxText(boxes.front(), shot)) {
        shot.Save(ShotPath(TestName() + ".box"));
        ADD_FAILURE() << "the message box never showed its text";
    }
    Xdo({"key", "--window", std::to_string(boxes.front()), "Return"});
    // The error status itself: a crash, a sanitizer's abort (-2 for a
    // signal) or a game that keeps running (-1) is no error exit.
    EXPECT_EQ(game.WaitForExit(60), 1) << game.Output();
    EXPECT_NE(game.Output().find(named), std::string::npos) << game.Output();
}

INSTANTIATE_TEST_SUITE_P(
    Maps, Startup,
    ::testing::Values(BadStart{"Missing", false, "", "@/test2.txt"},
                      BadStart{"SizeNotANumber", true, "abc\r\n16\r\n", "строка 1"}),
    [](const ::testing::TestParamInfo<BadStart>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace poekhali::e2e
