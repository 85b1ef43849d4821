#pragma once
// A private X server for the end-to-end tests, screenshots read back from it
// and the child processes (the game, xdotool) that run on it.
#include <sys/types.h>

#include <cstdint>
#include <string>
#include <vector>

namespace poekhali::e2e {

// Pixels as 0xAARRGGBB; screenshots are opaque (alpha 0xff).
struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> px;

    Image() = default;
    Image(int w, int h, std::uint32_t fill = 0xff000000u)
        : width(w), height(h), px(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), fill) {}
    std::uint32_t& At(int x, int y) { return px[static_cast<std::size_t>(y) * width + x]; }
    std::uint32_t At(int x, int y) const { return px[static_cast<std::size_t>(y) * width + x]; }
    // The part of the image at (x, y), w × h; parts outside stay black.
    Image Crop(int x, int y, int w, int h) const;
    // Saves the image as a PNG (for looking at a failure).
    void Save(const std::string& path) const;
};

inline std::uint32_t Rgb(int r, int g, int b) {
    return 0xff000000u | (static_cast<std::uint32_t>(r) << 16) | (static_cast<std::uint32_t>(g) << 8) |
           static_cast<std::uint32_t>(b);
}

// Number of pixels whose colour (alpha ignored) differs.
int CountDifferent(const Image& a, const Image& b);

// An Xvfb on a display that it picks itself (-displayfd), 1024 × 768 × 24.
class XServer {
public:
    XServer();
    ~XServer();
    XServer(const XServer&) = delete;
    XServer& operator=(const XServer&) = delete;

    const std::string& Name() const { return name_; }  // ":N"
    // Viewable top-level windows of `pid` (any process when pid is 0) with
    // the given inner size; their ids.
    std::vector<unsigned long> Windows(pid_t pid, int width, int height) const;
    // Any viewable top-level window of `pid`, whatever its size.
    std::vector<unsigned long> AllWindows(pid_t pid) const;
    // Position of the window's inner area on the screen.
    bool Origin(unsigned long window, int& x, int& y) const;
    // Size of the window's inner area.
    bool Size(unsigned long window, int& width, int& height) const;
    Image Grab(int x, int y, int width, int height) const;

private:
    pid_t pid_ = -1;
    std::string name_;
    void* display_ = nullptr;  // Display*
};

// Runs `argv` with the environment of the tests (DISPLAY set), in `dir` when
// it is not empty, with stdout and stderr into `output` when not empty.
pid_t Spawn(const std::vector<std::string>& argv, const std::string& dir = "", const std::string& output = "");
// Exit status of `pid` if it ended within `seconds` (-2 when it was killed by
// a signal), or -1 when it is still running.
int WaitExit(pid_t pid, double seconds);
// Runs xdotool with `args` and waits for it; true on exit status 0.
bool Xdo(const std::vector<std::string>& args);

std::string ReadFile(const std::string& path);
void WriteFile(const std::string& path, const std::string& text);
void SleepMs(int ms);

}  // namespace poekhali::e2e
