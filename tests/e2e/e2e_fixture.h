#pragma once
// Shared steps of the end-to-end tests: start a game on a fixture map, wait
// for a map view, end with Escape.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "e2e/game_session.h"
#include "e2e/screen_model.h"

namespace poekhali::e2e {

// A patterned map: every column and row has its own run of terrain, so a
// view shifted by one cell never looks like the expected one.
inline FixtureMap PatternMap(int maxX, int maxY) {
    return FixtureMap(maxX, maxY, [](int c, int r) { return (c + 7 * r) % 30; });
}

// The four corners of `picture` (a panel's own picture) stand at (x, y) of
// the screenshot: the panel is shown there, in front of the others.
inline bool PanelAt(const Image& shot, int x, int y, const Image& picture, int size = 12) {
    const int xs[] = {0, picture.width - size}, ys[] = {0, picture.height - size};
    for (int cx : xs)
        for (int cy : ys)
            if (CountDifferent(shot.Crop(x + cx, y + cy, size, size), picture.Crop(cx, cy, size, size)) != 0) return false;
    return true;
}

// A 41 × 41 slot at (x, y) shows `expected` (its background with or without
// an icon laid over it). The slot's outer two pixels are left out: a slot
// may draw a thin frame, and the selection frame lies over slot 0.
inline bool SlotShows(const Image& shot, int x, int y, const Image& expected) {
    const int inset = 2, size = 41 - 2 * inset;
    const Image seen = shot.Crop(x + inset, y + inset, size, size), want = expected.Crop(inset, inset, size, size);
    int off = 0;
    for (std::size_t i = 0; i < seen.px.size(); ++i)
        for (int shift = 0; shift <= 16; shift += 8) {
            const int a = static_cast<int>((seen.px[i] >> shift) & 0xffu), b = static_cast<int>((want.px[i] >> shift) & 0xffu);
            if (a - b > 3 || b - a > 3) {
                ++off;
                break;
            }
        }
    // Blending of the icon's soft edge may differ by a rounding step.
    return off <= size * size / 100;
}

// A painted box: mostly its light face, with dark letters on it. An empty
// box is one flat colour.
inline bool BoxShowsText(const Image& box) {
    int light = 0, dark = 0;
    for (const auto p : box.px) {
        const int r = (p >> 16) & 0xff, g = (p >> 8) & 0xff, b = p & 0xff;
        light += r > 180 && g > 180 && b > 180;
        dark += r < 90 && g < 90 && b < 90;
    }
    const int area = static_cast<int>(box.px.size());
    return light > area / 2 && dark >= 40;
}

// Grabs message box `box` until it shows its text (a key sent to a box not yet
// drawn may be lost); false after `seconds`, with the last grab in `shot`.
inline bool WaitForBoxText(unsigned long box, Image& shot, double seconds = 60) {
    int x = 0, y = 0, w = 0, h = 0;
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    do {
        if (Server().Origin(box, x, y) && Server().Size(box, w, h)) {
            shot = Server().Grab(x, y, w, h);
            if (BoxShowsText(shot)) return true;
        }
        SleepMs(50);
    } while (std::chrono::steady_clock::now() < end);
    return false;
}

inline std::string TestName() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    return std::string(info->test_suite_name()) + "." + info->name();
}

class GameTest : public ::testing::Test {
protected:
    void SetUp() override { FreshServer(); }

    // Starts the game on `map` and waits for its window; the map view is
    // clicked on the hero's own cell so that it takes the keyboard.
    void Start(const FixtureMap& map) {
        map_ = std::make_unique<FixtureMap>(map);
        game_ = std::make_unique<GameSession>(map.Text());
        ASSERT_TRUE(game_->PressStart()) << Ended();
        ASSERT_TRUE(game_->WaitForGameWindow()) << Ended();
        ASSERT_TRUE(SeeView("start", {0, 0, 7, 6, 0})) << Ended();
    }

    // The map view part of a screenshot.
    static Image MapView(const Image& shot) { return shot.Crop(kMapViewX, kMapViewY, kMapViewW, kMapViewH); }

    // Waits until the map view shows `state` exactly.
    ::testing::AssertionResult SeeView(const std::string& step, const ViewState& state, double seconds = 30) {
        const Image expected = ExpectedView(*map_, state);
        if (game_->WaitUntil(TestName() + "." + step, [&](const Image& shot) { return CountDifferent(MapView(shot), expected) == 0; },
                             seconds))
            return ::testing::AssertionSuccess();
        expected.Save(ShotPath(TestName() + "." + step + ".expected-view"));
        return ::testing::AssertionFailure() << step << ": the map view never showed view (" << state.mapX << ", "
                                             << state.mapY << ") with the hero at (" << state.heroX << ", "
                                             << state.heroY << ") facing " << state.dir << "; screenshots in "
                                             << ShotPath(TestName() + "." + step);
    }

    // Waits until the screenshot satisfies `seen`.
    ::testing::AssertionResult See(const std::string& step, const std::function<bool(const Image&)>& seen) {
        if (game_->WaitUntil(TestName() + "." + step, seen)) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << step << ": never seen; screenshot in " << ShotPath(TestName() + "." + step)
                                             << "; " << Ended();
    }

    // Clicks the centre of view cell (column, row) of the map view.
    bool ClickCell(int column, int row, int button = 1) {
        return game_->Click(kMapViewX + kCellW * column + kCellW / 2, kMapViewY + kCellH * row + kCellH / 2, button);
    }

    // How the game ended, if it did, and what it printed.
    std::string Ended() {
        const int status = game_->WaitForExit(0);
        return (status == -1 ? std::string("the game is still running") : "the game ended with " + std::to_string(status)) +
               "; its output:\n" + game_->Output();
    }

    void QuitWithEscape() {
        EXPECT_EQ(game_->QuitWithEscape(), 0) << game_->Output();
    }

    std::unique_ptr<FixtureMap> map_;
    std::unique_ptr<GameSession> game_;
};

}  // namespace poekhali::e2e
