#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "world/map_state.h"

#include "core/game_error.h"
#include "world/number.h"

namespace poekhali {

namespace {

// Cuts lines out of the file's bytes. CR LF, a lone CR and a lone LF each end
// a line.
class LineReader {
public:
    explicit LineReader(const std::vector<char>& bytes) : data_(bytes.data()), size_(bytes.size()) {}

    bool HasUnreadBytes() const { return pos_ < size_; }
    std::size_t LineNumber() const { return lineNumber_; }

    // Reads the next line. `atEnd` tells whether no byte is left after the
    // line and its line end.
    std::string_view Next(bool& atEnd) {
        const std::size_t start = pos_;
        const std::size_t end = LineEnd(start);
        pos_ = end;
        if (pos_ < size_) {
            if (data_[pos_] == '\r' && pos_ + 1 < size_ && data_[pos_ + 1] == '\n')
                pos_ += 2;
            else
                pos_ += 1;
        }
        ++lineNumber_;
        atEnd = pos_ >= size_;
        return std::string_view(data_ + start, end - start);
    }

private:
    // The first CR or LF at or after `from` (or the end). Each kind is found
    // with memchr and its place kept until the reader passes it, so a file
    // that lacks one of the two is still read in one walk.
    std::size_t LineEnd(std::size_t from) {
        if (nextCr_ == kUnknown || nextCr_ < from) nextCr_ = Find('\r', from);
        if (nextLf_ == kUnknown || nextLf_ < from) nextLf_ = Find('\n', from);
        return std::min(nextCr_, nextLf_);
    }
    std::size_t Find(char c, std::size_t from) const {
        const void* hit = std::memchr(data_ + from, c, size_ - from);
        return hit ? static_cast<std::size_t>(static_cast<const char*>(hit) - data_) : size_;
    }

    const char* data_;
    std::size_t size_;
    std::size_t pos_ = 0;
    std::size_t lineNumber_ = 0;
    static constexpr std::size_t kUnknown = static_cast<std::size_t>(-1);
    std::size_t nextCr_ = kUnknown;
    std::size_t nextLf_ = kUnknown;
};

std::string Quote(std::string_view text) {
    constexpr std::size_t kShown = 40;
    std::string shown(text.substr(0, kShown));
    if (text.size() > kShown) shown += "…";
    return "«" + shown + "»";
}

std::int32_t ReadSizeLine(LineReader& reader, const std::string& path, const char* name) {
    if (!reader.HasUnreadBytes())
        throw GameError("Файл карты " + path + ": нет строки " + std::to_string(reader.LineNumber() + 1) + " (" +
                        name + "); в файле меньше двух строк");
    bool atEnd = false;
    const std::string_view line = reader.Next(atEnd);
    const auto value = ParseNumber(line);
    if (!value)
        throw GameError("Файл карты " + path + ", строка " + std::to_string(reader.LineNumber()) + ": " + name +
                        " должно быть целым числом, найдено " + Quote(line));
    return *value;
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

MapState LoadMapFromBytes(std::vector<char> bytes, const std::string& path) {
    MapState map;
    map.path_ = path;
    map.bytes_ = std::move(bytes);
    LineReader reader(map.bytes_);

    map.MapMaxY = ReadSizeLine(reader, path, "MapMaxY");
    map.MapMaxX = ReadSizeLine(reader, path, "MapMaxX");
    if (map.MapMaxY < 0)
        throw GameError("Файл карты " + path + ", строка 1: MapMaxY = " + std::to_string(map.MapMaxY) +
                        " меньше нуля, в карте нет ни одного ряда");
    map.loaded_ = true;

    // The arrays stand for rows 0..MapMaxY; rows the file never reaches read
    // as empty without being stored, so a huge MapMaxY costs nothing.
    for (std::int64_t row = 0;; ++row) {
        if (!reader.HasUnreadBytes()) break;
        for (int layer = 0; layer < kLayerCount; ++layer) {
            bool atEnd = false;
            const std::string_view line = reader.Next(atEnd);
            // The file's last line is never stored, and neither is anything
            // after row MapMaxY.
            if (atEnd || row > map.MapMaxY) return map;
            map.lines_[static_cast<std::size_t>(layer)].push_back(line);
        }
    }
    return map;
}

MapState LoadMap(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) throw GameError("Не удалось открыть файл карты " + path + ": " + std::strerror(errno));
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode))
        throw GameError("Файл карты " + path + " не является обычным файлом");
    // One read of the whole file; the size is only a first guess, so a file
    // that changes while it is read is still read to its end.
    std::vector<char> bytes(static_cast<std::size_t>(info.st_size) + 1);
    std::size_t used = 0;
    for (;;) {
        if (used == bytes.size()) bytes.resize(bytes.size() * 2);
        const ssize_t got = ::read(fd, bytes.data() + used, bytes.size() - used);
        if (got < 0) {
            if (errno == EINTR) continue;
            throw GameError("Не удалось прочитать файл карты " + path + ": " + std::strerror(errno));
        }
        if (got == 0) break;
        used += static_cast<std::size_t>(got);
    }
    bytes.resize(used);
    return LoadMapFromBytes(std::move(bytes), path);
}

}  // namespace poekhali
