/*
 * Runs a private Xvfb, reads its windows and screen pixels back through Xlib, and starts and waits
 * for child processes such as the game and xdotool. XServer's constructor starts the server and
 * sets DISPLAY and the Qt variables that every later Spawn inherits. It also opens the one Xlib
 * connection that the window queries and Grab share. The destructor closes that connection before
 * it stops the server. CountDifferent compares Image pixels with alpha ignored.
 */
#include "e2e/x_harness.h"

// Qt before Xlib: Xlib's macros (Bool, Status, None) break Qt's headers.
#include <QImage>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <random>
#include <sstream>
#include <stdexcept>
#include <thread>

namespace poekhali::e2e {

namespace {

// A window that vanishes between the query and the read is no reason to end
// the tests: X errors are answered by skipping the window.
int IgnoreXError(Display*, XErrorEvent*) { return 0; }

// display_ is kept as void* so the header needs no Xlib; this casts it back.
Display* Dpy(void* d) { return static_cast<Display*>(d); }

// Counts a mask's trailing zero bits: 0xff0000 gives 16, and an empty mask gives 0.
int Shift(unsigned long mask) {
    int s = 0;
    while (mask != 0 && (mask & 1u) == 0) {
        mask >>= 1;
        ++s;
    }
    return s;
}

}  // namespace

// Pixels that lie outside the source keep the constructor's opaque black.
Image Image::Crop(int x, int y, int w, int h) const {
    Image out(w, h);
    for (int j = 0; j < h; ++j)
        for (int i = 0; i < w; ++i)
            if (x + i >= 0 && x + i < width && y + j >= 0 && y + j < height) out.At(i, j) = At(x + i, y + j);
    return out;
}

void Image::Save(const std::string& path) const {
    QImage img(width, height, QImage::Format_ARGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) img.setPixel(x, y, At(x, y));
    img.save(QString::fromStdString(path));
}

int CountDifferent(const Image& a, const Image& b) {
    // A size mismatch counts every pixel of both images, so it can never pass as a match: 2 × 2
    // against 3 × 3 gives 13.
    if (a.width != b.width || a.height != b.height) return a.width * a.height + b.width * b.height;
    int n = 0;
    for (std::size_t i = 0; i < a.px.size(); ++i)
        if ((a.px[i] & 0xffffffu) != (b.px[i] & 0xffffffu)) ++n;
    return n;
}

XServer::XServer() {
    // Each server takes a display number drawn at random from a wide range.
    // Left to choose, every server would take the lowest free number, and a
    // server of another test that is just closing removes its socket after
    // its lock: a new server given its number could lose its socket to it.
    std::mt19937 pick(std::random_device{}());
    for (int attempt = 0; attempt < 50 && name_.empty(); ++attempt) {
        // Picks from displays :100 to :30099.
        const std::string display = ":" + std::to_string(100 + pick() % 30000);
        int fds[2];
        if (pipe(fds) != 0) throw std::runtime_error("pipe");
        pid_ = fork();
        if (pid_ == 0) {
            close(fds[0]);
            const int devnull = open("/dev/null", O_WRONLY);
            // The child still holds fds[1], the write end, and passes its number to Xvfb through
            // -displayfd.
            dup2(devnull, 1);
            dup2(devnull, 2);
            const std::string fd = std::to_string(fds[1]);
            execlp("Xvfb", "Xvfb", display.c_str(), "-displayfd", fd.c_str(), "-screen", "0", "1024x768x24",
                   "-nolisten", "tcp", static_cast<char*>(nullptr));
            // An exec that fails exits at once, so the parent reads end of file and gets an empty
            // number.
            _exit(127);
        }
        // The parent must drop its own write end, or the read below would never see end of file
        // when Xvfb dies.
        close(fds[1]);
        std::string number;
        char c;
        // Xvfb writes the display number once it accepts clients; it ends
        // without a word where the number is taken.
        while (read(fds[0], &c, 1) == 1 && c != '\n') number += c;
        close(fds[0]);
        if (!number.empty()) {
            // The name is the number Xvfb reported, not the one asked for.
            name_ = ":" + number;
            break;
        }
        // Reaps the failed child before the next attempt.
        waitpid(pid_, nullptr, 0);
        pid_ = -1;
    }
    if (name_.empty()) throw std::runtime_error("Xvfb did not start");
    // This is set before any Spawn, so the game and xdotool run on this server.
    setenv("DISPLAY", name_.c_str(), 1);
    // The game must meet the real X server, whatever the other tests set.
    setenv("QT_QPA_PLATFORM", "xcb", 1);
    // Qt's D-Bus library keeps a buffer to the end; that is no leak of the game.
    setenv("LSAN_OPTIONS", "suppressions=" POEKHALI_SOURCE_DIR "/tests/e2e/lsan.supp", 1);
    // Unsetting these keeps inherited Qt scaling from changing the window sizes the tests look
    // for.
    unsetenv("QT_SCALE_FACTOR");
    unsetenv("QT_SCREEN_SCALE_FACTORS");
    // The handler is process-wide and must be in place before the display is opened.
    XSetErrorHandler(IgnoreXError);
    display_ = XOpenDisplay(name_.c_str());
    if (display_ == nullptr) throw std::runtime_error("cannot open display " + name_);
}

XServer::~XServer() {
    // The connection is closed first; then SIGTERM, up to five seconds, and SIGKILL with a
    // blocking reap.
    if (display_ != nullptr) XCloseDisplay(Dpy(display_));
    if (pid_ > 0) {
        kill(pid_, SIGTERM);
        if (WaitExit(pid_, 5) == -1) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
    }
}

// A width of -1 switches off the size check in Windows.
std::vector<unsigned long> XServer::AllWindows(pid_t pid) const { return Windows(pid, -1, -1); }

std::vector<unsigned long> XServer::Windows(pid_t pid, int width, int height) const {
    Display* d = Dpy(display_);
    std::vector<unsigned long> found;
    Window root = DefaultRootWindow(d), parent = 0, *children = nullptr;
    unsigned int count = 0;
    // Only the root's direct children, the top-level windows, are examined; a failed query gives
    // an empty list.
    if (!XQueryTree(d, root, &root, &parent, &children, &count)) return found;
    // If no client has created the atom, it is None and the process filter is skipped, so windows
    // of any process pass.
    const Atom pidAtom = XInternAtom(d, "_NET_WM_PID", True);
    for (unsigned int i = 0; i < count; ++i) {
        XWindowAttributes attr;
        if (!XGetWindowAttributes(d, children[i], &attr) || attr.map_state != IsViewable) continue;
        if (width >= 0 && (attr.width != width || attr.height != height)) continue;
        if (pid > 0 && pidAtom != None) {
            Atom type = None;
            int format = 0;
            unsigned long items = 0, after = 0;
            unsigned char* data = nullptr;
            bool mine = false;
            // Reads a single CARDINAL. Xlib hands 32-bit format data back as longs, hence the
            // unsigned long read.
            if (XGetWindowProperty(d, children[i], pidAtom, 0, 1, False, XA_CARDINAL, &type, &format, &items, &after,
                                   &data) == Success &&
                data != nullptr && items == 1) {
                mine = static_cast<pid_t>(*reinterpret_cast<unsigned long*>(data)) == pid;
            }
            // Freed whether or not the pid matched.
            if (data != nullptr) XFree(data);
            if (!mine) continue;
        }
        found.push_back(children[i]);
    }
    if (children != nullptr) XFree(children);
    return found;
}

bool XServer::Origin(unsigned long window, int& x, int& y) const {
    Display* d = Dpy(display_);
    Window child = 0;
    // Maps the window's (0, 0) into root coordinates; false when Xlib cannot translate it.
    return XTranslateCoordinates(d, window, DefaultRootWindow(d), 0, 0, &x, &y, &child) != 0;
}

bool XServer::Size(unsigned long window, int& width, int& height) const {
    XWindowAttributes attr;
    if (!XGetWindowAttributes(Dpy(display_), window, &attr)) return false;
    width = attr.width;
    height = attr.height;
    return true;
}

Image XServer::Grab(int x, int y, int width, int height) const {
    Display* d = Dpy(display_);
    XImage* xi = XGetImage(d, DefaultRootWindow(d), x, y, static_cast<unsigned>(width), static_cast<unsigned>(height),
                           AllPlanes, ZPixmap);
    Image out(width, height);
    // When the read fails, the result is an all-black image of the requested size.
    if (xi == nullptr) return out;
    // With 24-bit masks the shifts are 16, 8 and 0, so pixel 0x123456 gives red 0x12, green 0x34
    // and blue 0x56.
    const int rs = Shift(xi->red_mask), gs = Shift(xi->green_mask), bs = Shift(xi->blue_mask);
    for (int j = 0; j < height; ++j)
        for (int i = 0; i < width; ++i) {
            const unsigned long p = XGetPixel(xi, i, j);
            out.At(i, j) = Rgb(static_cast<int>((p & xi->red_mask) >> rs), static_cast<int>((p & xi->green_mask) >> gs),
                               static_cast<int>((p & xi->blue_mask) >> bs));
        }
    XDestroyImage(xi);
    return out;
}

pid_t Spawn(const std::vector<std::string>& argv, const std::string& dir, const std::string& output) {
    const pid_t pid = fork();
    if (pid == 0) {
        // 126 means chdir failed and 127 means exec failed; WaitExit reports both as ordinary exit
        // statuses.
        if (!dir.empty() && chdir(dir.c_str()) != 0) _exit(126);
        // An existing output file is truncated; without one, output goes to /dev/null.
        const int out = output.empty() ? open("/dev/null", O_WRONLY) : open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        dup2(out, 1);
        dup2(out, 2);
        std::vector<char*> args;
        for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
        args.push_back(nullptr);
        // execvp searches PATH, and the child keeps the environment that XServer set.
        execvp(args[0], args.data());
        _exit(127);
    }
    return pid;
}

// Polls every 20 ms without blocking. Once the child is reaped here it cannot be waited for again.
int WaitExit(pid_t pid, double seconds) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    for (;;) {
        int status = 0;
        const pid_t r = waitpid(pid, &status, WNOHANG);
        if (r == pid) return WIFEXITED(status) ? WEXITSTATUS(status) : -2;
        // A waitpid failure, for instance for a pid that is no child of this process, is reported
        // like a signal, as -2.
        if (r < 0) return -2;
        if (std::chrono::steady_clock::now() > end) return -1;
        SleepMs(20);
    }
}

bool Xdo(const std::vector<std::string>& args) {
    std::vector<std::string> argv{"xdotool"};
    argv.insert(argv.end(), args.begin(), args.end());
    // mkstemp fills in the X's in place and creates the file; Spawn reopens it by name for
    // xdotool's output.
    char log[] = "/tmp/poekhali-e2e-xdo-XXXXXX";
    const int fd = mkstemp(log);
    if (fd >= 0) close(fd);
    const pid_t pid = Spawn(argv, "", log);
    // xdotool itself never takes long; a minute covers a loaded machine.
    const int status = WaitExit(pid, 60);
    // A timed-out xdotool is killed and reaped so that no zombie is left behind.
    if (status == -1) {
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
    }
    // Any status but 0, including -1 and -2, prints the command line and its captured output to
    // stderr.
    if (status != 0) {
        std::string line;
        for (const auto& a : argv) line += a + " ";
        std::fprintf(stderr, "%sended with %d: %s\n", line.c_str(), status, ReadFile(log).c_str());
    }
    // The log file is removed whatever the outcome.
    unlink(log);
    return status == 0;
}

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    // A file that cannot be opened yields an empty string.
    s << in.rdbuf();
    return s.str();
}

void WriteFile(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary);
    out << text;
}

void SleepMs(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

}  // namespace poekhali::e2e
