// The map file as the system hands it over: files that are no regular file,
// and files far bigger than any map, whose reading must stay small.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <future>
#include <string>

#include "core/game_error.h"
#include "support/map_fixture.h"
#include "world/map_state.h"

namespace poekhali {
namespace {

// A folder of its own for each test, removed with what it holds.
class ScratchDir {
public:
    ScratchDir() {
        char name[] = "/tmp/poekhali_maps_XXXXXX";
        if (!::mkdtemp(name)) throw std::runtime_error("mkdtemp failed");
        path_ = name;
    }
    ~ScratchDir() { std::system(("rm -rf '" + path_ + "'").c_str()); }
    std::string File(const char* name) const { return path_ + "/" + name; }

private:
    std::string path_;
};

// What LoadMap said about `path`: empty when it loaded, else the error's text.
std::string LoadOutcome(const std::string& path) {
    try {
        LoadMap(path);
        return {};
    } catch (const GameError& e) {
        return e.what();
    }
}

// What ReadMapFileBytes said about `path`, as LoadOutcome; a refusal must be
// the unreadable file's own error, which the tools answer with status 2.
std::string ReadOutcome(const std::string& path, bool& unreadable) {
    unreadable = false;
    try {
        ReadMapFileBytes(path);
        return {};
    } catch (const MapFileUnreadable& e) {
        unreadable = true;
        return e.what();
    } catch (const GameError& e) {
        return e.what();
    }
}

TEST(LoadMapFiles, AnythingButARegularFileIsRefusedAtOnce) {
    ScratchDir dir;
    const std::string fifo = dir.File("fifo.txt"), loop = dir.File("loop.txt"), link = dir.File("link.txt");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    ASSERT_EQ(::symlink(loop.c_str(), loop.c_str()), 0);
    {
        std::ofstream(dir.File("map.txt"), std::ios::binary) << test::RingMap(16, 13);
    }
    ASSERT_EQ(::symlink(dir.File("map.txt").c_str(), link.c_str()), 0);
    const std::string longName = dir.File("") + std::string(300, 'k') + ".txt";
    // Why a file is refused is said in the game's language: the tests run in
    // the C locale, whose system texts are English.
    const char* notPlain = "не является обычным файлом";
    struct Case {
        const char* name;
        std::string path;
        const char* why;  // null: the file loads
    } cases[] = {
        {"FIFO", fifo, notPlain},
        {"folder", dir.File(""), notPlain},
        {"/dev/zero", "/dev/zero", notPlain},
        {"symlink loop", loop, ": слишком много символических ссылок на пути к нему"},
        {"symlink to a map", link, nullptr},
        {"missing", dir.File("none.txt"), ": такого файла нет"},
        {"a file taken for a folder", dir.File("map.txt/map.txt"), ": часть пути к нему — не папка"},
        {"a name too long", longName, ": слишком длинное имя"},
    };
    // The game's loader, and the whole-file read of the map tools.
    for (const bool whole : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (whole ? ", ReadMapFileBytes" : ", LoadMap"));
            bool unreadable = false;
            // A reader that blocks is let go by a writer after the bound, so
            // that the test ends and reports it instead of hanging.
            auto outcome = whole ? std::async(std::launch::async, ReadOutcome, c.path, std::ref(unreadable))
                                 : std::async(std::launch::async, LoadOutcome, c.path);
            if (outcome.wait_for(std::chrono::seconds(30)) != std::future_status::ready) {
                ADD_FAILURE() << "still waits after 30 s";
                const int writer = ::open(c.path.c_str(), O_WRONLY | O_NONBLOCK);
                if (writer >= 0) ::close(writer);
            }
            const std::string error = outcome.get();
            if (!c.why) {
                EXPECT_EQ(error, "");
            } else {
                EXPECT_NE(error, "") << "loaded";
                EXPECT_NE(error.find(c.path), std::string::npos) << error;
                EXPECT_NE(error.find(c.why), std::string::npos) << error;
                if (whole) {
                    EXPECT_TRUE(unreadable) << "not told as unreadable: " << error;
                }
            }
        }
    }
    // A plain file is read whole, byte for byte.
    const std::string map = test::RingMap(16, 13);
    const std::vector<char> bytes = ReadMapFileBytes(dir.File("map.txt"));
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), map);
}

// A sparse file: `head` followed by zero bytes up to `size`, costing no disk.
void WriteSparse(const std::string& path, const std::string& head, off_t size) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::write(fd, head.data(), head.size()), static_cast<ssize_t>(head.size()));
    ASSERT_EQ(::ftruncate(fd, size), 0);
    ::close(fd);
}

// Loads `path` in a child process and returns how far its resident memory
// rose above what it had when it began (kB); the child's exit status says
// whether the outcome was the wanted one.
long LoadGrowthKb(const std::string& path, const char* wantedInError, bool& asWanted) {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    const long before = resident * (::sysconf(_SC_PAGESIZE) / 1024);
    const pid_t child = ::fork();
    if (child == 0) {
        const std::string error = LoadOutcome(path);
        const bool ok = wantedInError ? error.find(wantedInError) != std::string::npos : error.empty();
        if (!ok) std::fprintf(stderr, "LoadMap said: %s\n", error.c_str());
        std::_Exit(ok ? 0 : 1);
    }
    int status = 0;
    struct rusage usage {};
    ::wait4(child, &status, 0, &usage);
    asWanted = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return usage.ru_maxrss - before;
}

TEST(LoadMapFiles, HugeFilesAreReadWithBoundedMemory) {
    ScratchDir dir;
    constexpr off_t kMiB = off_t{1} << 20;
    struct Case {
        const char* name;
        std::string head;
        off_t size;
        const char* error;  // a part of the error, or null where the map loads
    } cases[] = {
        // Line 1 is half a gigabyte of zero bytes: no number, found from its start.
        {"zero bytes", "", 512 * kMiB, "строка 1"},
        // A line 1 of blanks and digits longer than any number needs.
        {"blanks without end", "    ", 512 * kMiB, "строка 1"},
        // Good size lines, then one line of zero bytes with no end: it is the
        // last line, never stored, so it need not be held either.
        {"huge last line", "13\r\n16\r\n", 256 * kMiB, nullptr},
    };
    for (const Case& c : cases) {
        const std::string path = dir.File("test2.txt");
        WriteSparse(path, c.head, c.size);
        if (std::string(c.name) == "blanks without end") {
            // Blanks all the way: the zero bytes after the head become spaces
            // only near the front, which is all the loader may look at.
            std::FILE* f = std::fopen(path.c_str(), "r+b");
            ASSERT_NE(f, nullptr);
            const std::string blanks(8192, ' ');
            std::fwrite(blanks.data(), 1, blanks.size(), f);
            std::fclose(f);
        }
        bool asWanted = false;
        const long growthKb = LoadGrowthKb(path, c.error, asWanted);
        EXPECT_TRUE(asWanted) << c.name;
        EXPECT_LT(growthKb, 48 * 1024) << c.name << ": the loader held " << growthKb / 1024 << " MB";
        std::remove(path.c_str());
    }
}

TEST(LoadMapFiles, SizeLineLongerThanAnyNumberNeedsIsNoNumber) {
    const std::string blanks(kSizeLineLimit - 2, ' ');
    EXPECT_EQ(test::MapFromText(blanks + "13\r\n16\r\n\r\n").MapMaxY, 13) << "a number with its blanks, at the limit";
    try {
        test::MapFromText(blanks + "  13\r\n16\r\n\r\n");
        ADD_FAILURE() << "a size line past the limit was read";
    } catch (const GameError& e) {
        const std::string what = e.what();
        EXPECT_NE(what.find("строка 1"), std::string::npos) << what;
        EXPECT_NE(what.find("длиннее 4096"), std::string::npos) << what;
    }
}

TEST(LoadMapFiles, LinesCutAcrossReadsOfAnySizeReadTheSame) {
    // Every line end kind, lines longer and shorter than a read, a CR LF pair
    // split between two reads.
    std::string text = "1\r0\n" + std::string(37, 'E') + "\r\nO0\rT0\n\nI0\r\r\nE1\r\n" + std::string(5, 'O') +
                       "\r\nT1\r\nD1\nI1\rS1\r\n\r\n";
    const MapState whole = LoadMapFromBytes(text, "test2.txt", 1 << 20);
    ASSERT_EQ(whole.StoredRows(), 2);
    EXPECT_EQ(whole.Line(Layer::Earth, 0), std::string(37, 'E'));
    EXPECT_EQ(whole.Line(Layer::Door, 0), "");
    EXPECT_EQ(whole.Line(Layer::Subject, 0), "");
    EXPECT_EQ(whole.Line(Layer::Object, 1), "OOOOO");
    EXPECT_EQ(whole.Line(Layer::Subject, 1), "S1");
    for (std::size_t chunk = 1; chunk <= text.size(); ++chunk) {
        const MapState cut = LoadMapFromBytes(text, "test2.txt", chunk);
        ASSERT_EQ(cut.StoredRows(), 2) << chunk;
        for (int layer = 0; layer < kLayerCount; ++layer)
            for (int row = 0; row < 2; ++row)
                EXPECT_EQ(cut.Line(static_cast<Layer>(layer), row), whole.Line(static_cast<Layer>(layer), row))
                    << "reads of " << chunk << ", layer " << layer << ", row " << row;
    }
}

}  // namespace
}  // namespace poekhali
