#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>
#include <optional>

#include "world/map_state.h"

#include "core/game_error.h"
#include "core/system_reason.h"
#include "world/number.h"

namespace poekhali {

// The loader's way into the map it fills.
class MapLoader {
public:
    static std::string& Path(MapState& map) { return map.path_; }
    static bool& Loaded(MapState& map) { return map.loaded_; }
    static std::vector<std::unique_ptr<char[]>>& Blocks(MapState& map) { return map.blocks_; }
    static std::vector<std::string_view>& Lines(MapState& map, int layer) {
        return map.lines_[static_cast<std::size_t>(layer)];
    }
};

namespace {

// Why the system would not give the file: what only a reader meets, and
// the rest as every file's refusal is told.
std::string WhyUnreadable(int error) {
    switch (error) {
        case ENOENT: return "такого файла нет";
        case EACCES:
        case EPERM: return "нет прав на его чтение";
        default: return SystemReason(error);
    }
}

// Bytes asked of the file at once, and the most one block of stored lines
// asks for in advance.
constexpr std::size_t kReadChunk = std::size_t{1} << 20;
constexpr std::size_t kBlockLimit = std::size_t{64} << 20;

// Where the map's bytes come from: the map file, or bytes already in memory.
// `Size` is fixed when the file is opened; the loader never reads past it.
class Source {
public:
    virtual ~Source() = default;
    virtual std::uint64_t Size() const = 0;
    // Up to n bytes at `offset`; fewer only where the file ends.
    virtual std::size_t ReadAt(std::uint64_t offset, char* into, std::size_t n) const = 0;
};

class MemorySource final : public Source {
public:
    explicit MemorySource(std::string_view bytes) : bytes_(bytes) {}
    std::uint64_t Size() const override { return bytes_.size(); }
    std::size_t ReadAt(std::uint64_t offset, char* into, std::size_t n) const override {
        if (offset >= bytes_.size()) return 0;
        const std::size_t got = std::min<std::size_t>(n, bytes_.size() - static_cast<std::size_t>(offset));
        std::memcpy(into, bytes_.data() + offset, got);
        return got;
    }

private:
    std::string_view bytes_;
};

class FileSource final : public Source {
public:
    FileSource(int fd, std::uint64_t size, const std::string& path) : fd_(fd), size_(size), path_(path) {}
    std::uint64_t Size() const override { return size_; }
    std::size_t ReadAt(std::uint64_t offset, char* into, std::size_t n) const override {
        std::size_t used = 0;
        while (used < n) {
            const ssize_t got = ::pread(fd_, into + used, n - used, static_cast<off_t>(offset + used));
            if (got < 0) {
                if (errno == EINTR) continue;
                throw MapFileUnreadable("Не удалось прочитать файл карты " + path_ + ": " + WhyUnreadable(errno));
            }
            if (got == 0) break;
            used += static_cast<std::size_t>(got);
        }
        return used;
    }

private:
    int fd_;
    std::uint64_t size_;
    const std::string& path_;
};

// Where the file's last line begins. That line is never stored, so the reader
// stops there and never holds it, however long it is. CR LF, a lone CR and a
// lone LF each end a line; a line end at the very end of the file belongs to
// the last line.
std::uint64_t LastLineStart(const Source& source) {
    std::uint64_t end = source.Size();
    if (end == 0) return 0;
    char tail[2];
    const std::size_t tailSize = static_cast<std::size_t>(std::min<std::uint64_t>(end, 2));
    if (source.ReadAt(end - tailSize, tail, tailSize) != tailSize) return 0;  // the file shrank: store nothing
    const char last = tail[tailSize - 1];
    if (last == '\n' || last == '\r') {
        --end;
        if (last == '\n' && tailSize == 2 && tail[0] == '\r') --end;
    }
    // The line end before `end`, searched backwards a bounded piece at a time.
    const std::size_t pieceSize = static_cast<std::size_t>(std::min<std::uint64_t>(end, 64 * 1024));
    std::unique_ptr<char[]> piece(new char[pieceSize]);
    while (end > 0) {
        const std::size_t n = static_cast<std::size_t>(std::min<std::uint64_t>(end, pieceSize));
        const std::uint64_t from = end - n;
        if (source.ReadAt(from, piece.get(), n) != n) return from;  // the file shrank: stop early
        const void* lf = ::memrchr(piece.get(), '\n', n);
        const void* cr = ::memrchr(piece.get(), '\r', n);
        if (lf || cr) {
            const char* hit = !lf ? static_cast<const char*>(cr)
                              : !cr ? static_cast<const char*>(lf)
                                    : std::max(static_cast<const char*>(lf), static_cast<const char*>(cr));
            return from + static_cast<std::uint64_t>(hit - piece.get()) + 1;
        }
        end = from;
    }
    return 0;
}

// Cuts lines out of the file front to back. The bytes are read straight into
// blocks that the map keeps, so a stored line is a view into them and is
// never copied; only the piece of a line that a block cannot finish moves to
// the next block.
class LineReader {
public:
    LineReader(const Source& source, std::vector<std::unique_ptr<char[]>>& blocks, std::size_t chunk)
        : source_(source), size_(source.Size()), blocks_(blocks), chunk_(std::max<std::size_t>(chunk, 1)) {}

    // Whether the next line begins before `limit` (a file offset).
    bool LineBeginsBefore(std::uint64_t limit) const { return Position() < std::min(limit, size_); }
    bool HasUnreadBytes() const { return LineBeginsBefore(size_); }
    std::size_t LineNumber() const { return lineNumber_; }

    // Reads the next line and its line end. A line longer than `longest` is
    // not read to its end: `tooLong` is set and the view holds its first
    // longest + 1 bytes.
    std::string_view Next(std::size_t longest, bool& tooLong) {
        tooLong = false;
        ++lineNumber_;
        std::size_t scan = head_;
        for (;;) {
            const std::size_t end = LineEnd(scan);
            if (end < filled_) {
                if (end - head_ > longest) return TooLong(longest, tooLong);
                const std::size_t start = head_;
                head_ = end + 1;
                if (block_[end] == '\r') {
                    // A CR LF pair is one line end; the LF may lie in the next read.
                    // Fill may move the line to a new block; `keep` and head_
                    // follow it.
                    std::size_t keep = start;
                    if (head_ == filled_) Fill(keep);
                    if (head_ < filled_ && block_[head_] == '\n') ++head_;
                    return std::string_view(block_ + keep, end - start);
                }
                return std::string_view(block_ + start, end - start);
            }
            if (filled_ - head_ > longest) return TooLong(longest, tooLong);
            const std::size_t before = filled_ - head_;
            std::size_t keep = head_;
            if (!Fill(keep)) {
                const std::string_view line(block_ + head_, filled_ - head_);
                head_ = filled_;
                return line;
            }
            scan = head_ + before;
        }
    }

private:
    std::uint64_t Position() const { return readPos_ - (filled_ - head_); }

    std::string_view TooLong(std::size_t longest, bool& tooLong) {
        tooLong = true;
        return std::string_view(block_ + head_, longest + 1);
    }

    // The first CR or LF at or after `from` among the bytes read, or filled_.
    // Each kind's place is kept until the reader passes it, so a file that
    // lacks one of the two is still searched in one walk per read.
    std::size_t LineEnd(std::size_t from) {
        Seek(nextCr_, crSearched_, '\r', from);
        Seek(nextLf_, lfSearched_, '\n', from);
        return std::min(nextCr_, nextLf_);
    }
    void Seek(std::size_t& next, std::size_t& searched, char c, std::size_t from) const {
        if (next < filled_ && next >= from) return;
        const std::size_t start = std::max(from, next == kNone ? searched : from);
        const void* hit = start < filled_ ? std::memchr(block_ + start, c, filled_ - start) : nullptr;
        next = hit ? static_cast<std::size_t>(static_cast<const char*>(hit) - block_) : kNone;
        searched = filled_;
    }

    // Reads more of the file. The bytes from `keep` on must stay readable:
    // if the block has no room, they move to the start of a new block and
    // `keep` tells where. False when the file has nothing more.
    bool Fill(std::size_t& keep) {
        const std::uint64_t size = size_;
        if (readPos_ >= size) return false;
        const std::size_t want = static_cast<std::size_t>(std::min<std::uint64_t>(chunk_, size - readPos_));
        if (capacity_ - filled_ < want) {
            const std::size_t partial = filled_ - keep;
            // A block for what is left of the file, up to a bound; what a block
            // holds past its stored lines is at most one read.
            const std::size_t rest = static_cast<std::size_t>(std::min<std::uint64_t>(size - readPos_, kBlockLimit));
            const std::size_t capacity = partial + std::max(want, rest);
            std::unique_ptr<char[]> block(new char[capacity]);
            if (partial > 0) std::memcpy(block.get(), block_ + keep, partial);
            head_ -= keep;
            keep = 0;
            block_ = block.get();
            blocks_.push_back(std::move(block));
            capacity_ = capacity;
            filled_ = partial;
            nextCr_ = nextLf_ = kNone;
            crSearched_ = lfSearched_ = 0;
        }
        const std::size_t got = source_.ReadAt(readPos_, block_ + filled_, want);
        filled_ += got;
        readPos_ += got;
        if (got < want) size_ = readPos_;  // the file shrank while it was read: it ends here
        return got > 0;
    }

    static constexpr std::size_t kNone = static_cast<std::size_t>(-1);
    const Source& source_;
    std::uint64_t size_;
    std::vector<std::unique_ptr<char[]>>& blocks_;
    std::size_t chunk_;
    char* block_ = nullptr;
    std::size_t capacity_ = 0;
    std::size_t filled_ = 0;    // bytes of the block read from the file
    std::size_t head_ = 0;      // first byte of the block not yet cut into a line
    std::uint64_t readPos_ = 0; // file offset of block_[filled_]
    std::size_t lineNumber_ = 0;
    std::size_t nextCr_ = kNone, crSearched_ = 0;
    std::size_t nextLf_ = kNone, lfSearched_ = 0;
};

std::string Quote(std::string_view text, bool cut) {
    constexpr std::size_t kShown = 40;
    std::string shown(text.substr(0, kShown));
    if (cut || text.size() > kShown) shown += "…";
    return "«" + shown + "»";
}

std::int32_t ReadSizeLine(LineReader& reader, const std::string& path, const char* name) {
    if (!reader.HasUnreadBytes())
        throw GameError("Файл карты " + path + ": нет строки " + std::to_string(reader.LineNumber() + 1) + " (" +
                        name + "); в файле меньше двух строк");
    bool tooLong = false;
    const std::string_view line = reader.Next(kSizeLineLimit, tooLong);
    const auto value = tooLong ? std::nullopt : ParseNumber(line);
    if (!value)
        throw GameError("Файл карты " + path + ", строка " + std::to_string(reader.LineNumber()) + ": " + name +
                        " должно быть целым числом, найдено " + Quote(line, tooLong) +
                        (tooLong ? " (строка длиннее " + std::to_string(kSizeLineLimit) + " знаков)" : ""));
    return *value;
}

MapState LoadFrom(const Source& source, const std::string& path, std::size_t chunk) {
    MapState map;
    MapLoader::Path(map) = path;
    LineReader reader(source, MapLoader::Blocks(map), chunk);

    map.MapMaxY = ReadSizeLine(reader, path, "MapMaxY");
    map.MapMaxX = ReadSizeLine(reader, path, "MapMaxX");
    if (map.MapMaxY < 0)
        throw GameError("Файл карты " + path + ", строка 1: MapMaxY = " + std::to_string(map.MapMaxY) +
                        " меньше нуля, в карте нет ни одного ряда");
    MapLoader::Loaded(map) = true;

    // The arrays stand for rows 0..MapMaxY; rows the file never reaches read
    // as empty without being stored, so a huge MapMaxY costs nothing. The
    // file's last line is never stored, and neither is anything after row
    // MapMaxY: reading stops before either.
    const std::uint64_t lastLine = LastLineStart(source);
    for (std::int64_t row = 0; row <= map.MapMaxY; ++row)
        for (int layer = 0; layer < kLayerCount; ++layer) {
            if (!reader.LineBeginsBefore(lastLine)) return map;
            bool tooLong = false;
            MapLoader::Lines(map, layer).push_back(reader.Next(SIZE_MAX - 1, tooLong));
        }
    return map;
}

}  // namespace

std::string_view MapState::LineOrEmpty(Layer layer, std::int32_t row) const {
    if (!HasRow(row)) return {};
    const auto& lines = lines_[static_cast<int>(layer)];
    if (static_cast<std::size_t>(row) >= lines.size()) return {};
    return lines[static_cast<std::size_t>(row)];
}

std::string_view MapState::Line(Layer layer, std::int32_t row) const {
    if (!HasRow(row))
        throw GameError("Карта " + path_ + ": ряд " + std::to_string(row) + " слоя " + LayerName(layer) +
                        " лежит вне карты (ряды 0.." + std::to_string(MapMaxY) + ")");
    return LineOrEmpty(layer, row);
}

std::string_view MapState::Code(Layer layer, std::int32_t row, std::int32_t column) const {
    return CellCode(Line(layer, row), column);
}

std::string MapState::Where(Layer layer, std::int32_t row, std::int32_t column) const {
    const std::int64_t fileLine = FileLineOf(layer, row);
    const std::int64_t firstChar = FileCharOf(column);
    return path_ + ", строка " + std::to_string(fileLine) + ", символы " + std::to_string(firstChar) + "–" +
           std::to_string(firstChar + kCodeWidth - 1) + " (ряд " + std::to_string(row) + ", столбец " + std::to_string(column) +
           ", слой " + LayerName(layer) + ")";
}

MapState LoadMapFromBytes(std::string_view bytes, const std::string& path, std::size_t chunk) {
    return LoadFrom(MemorySource(bytes), path, chunk);
}

MapState LoadMapFromBytes(const std::vector<char>& bytes, const std::string& path) {
    return LoadMapFromBytes(std::string_view(bytes.data(), bytes.size()), path, kReadChunk);
}

namespace {

// The map file, open for reading, with its size when it was opened: bytes
// added later are not read.
struct OpenMapFile {
    int fd = -1;
    std::uint64_t size = 0;
    ~OpenMapFile() {
        if (fd >= 0) ::close(fd);
    }
};

void Open(const std::string& path, OpenMapFile& file) {
    // Opened without waiting: a FIFO or a device would otherwise hold the
    // game before it could say that this is no map file.
    file.fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (file.fd < 0) throw MapFileUnreadable("Не удалось открыть файл карты " + path + ": " + WhyUnreadable(errno));
    struct stat info {};
    if (::fstat(file.fd, &info) != 0 || !S_ISREG(info.st_mode))
        throw MapFileUnreadable("Файл карты " + path + " не является обычным файлом");
    file.size = static_cast<std::uint64_t>(info.st_size);
}

}  // namespace

MapState LoadMap(const std::string& path) {
    OpenMapFile file;
    Open(path, file);
    return LoadFrom(FileSource(file.fd, file.size, path), path, kReadChunk);
}

std::vector<char> ReadMapFileBytes(const std::string& path) {
    OpenMapFile file;
    Open(path, file);
    std::vector<char> bytes;
    try {
        bytes.resize(static_cast<std::size_t>(file.size));
    } catch (const std::exception&) {
        throw MapFileUnreadable("Файл карты " + path + " (" + std::to_string(file.size) +
                                " байт) не помещается в память");
    }
    const FileSource source(file.fd, file.size, path);
    bytes.resize(source.ReadAt(0, bytes.data(), bytes.size()));  // a file that shrank ends where it ends
    return bytes;
}

}  // namespace poekhali
