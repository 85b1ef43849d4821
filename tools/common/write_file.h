#pragma once
// Writing a tool's output file (a map, a picture) whole or not at all.
#include <stdexcept>
#include <string>
#include <string_view>

namespace toolfiles {

// The one message of a failed write: the file and why, in the tools'
// language ("OUT: не удалось записать: на диске нет места").
class WriteError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Writes `bytes` to the file `path`, named by the bytes the command line gave
// (a name in any encoding is written as it was asked). The bytes go to a new
// file beside it that replaces the old one only once every byte is on the
// disk: a full disk, a file-size limit or a folder without the right to write
// leaves the old file as it was and no stray file behind, and is reported.
// A file that exists keeps its permissions, and a link is written through
// to the file it points at. A device or a FIFO (/dev/stdout) is written
// straight into, every write checked.
void WriteFileWhole(const std::string& path, std::string_view bytes);

}  // namespace toolfiles
