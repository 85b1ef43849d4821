#include "write_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <memory>

#include "core/printable.h"
#include "core/system_reason.h"

namespace toolfiles {

namespace {

// Why the system would not take the file: what only a writer meets, and
// the rest as every file's refusal is told.
std::string WhyUnwritable(int error) {
    switch (error) {
        case ENOENT: return "нет такой папки";
        case EACCES:
        case EPERM: return "нет прав на запись";
        default: return poekhali::SystemReason(error);
    }
}

[[noreturn]] void Fail(const std::string& path, int error) {
    throw WriteError(poekhali::PrintableText(path + ": не удалось записать: " + WhyUnwritable(error)));
}

// Writes every byte, or returns the error.
int WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t wrote = ::write(fd, bytes.data(), bytes.size());
        if (wrote < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        bytes.remove_prefix(static_cast<std::size_t>(wrote));
    }
    return 0;
}

void WriteStraight(const std::string& path, std::string_view bytes) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CLOEXEC);
    if (fd < 0) Fail(path, errno);
    int error = WriteAll(fd, bytes);
    if (::close(fd) != 0 && error == 0 && errno != EINTR) error = errno;
    if (error != 0) Fail(path, error);
}

mode_t NewFileMode() {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

}  // namespace

void WriteFileWhole(const std::string& path, std::string_view bytes) {
    if (path.empty()) Fail(path, ENOENT);
    std::string target = path;
    mode_t mode = NewFileMode();
    struct stat st {};
    if (::stat(path.c_str(), &st) == 0) {
        if (S_ISDIR(st.st_mode)) Fail(path, EISDIR);
        if (!S_ISREG(st.st_mode)) return WriteStraight(path, bytes);
        mode = st.st_mode & 07777;
        // Through a link to the file it names: the new file is made beside
        // that one, and the link stays a link.
        const std::unique_ptr<char, decltype(&std::free)> real(::realpath(path.c_str(), nullptr), &std::free);
        if (real) target = real.get();
    }
    const std::size_t slash = target.rfind('/');
    const std::string folder = slash == std::string::npos ? "" : target.substr(0, slash + 1);
    const std::string name = slash == std::string::npos ? target : target.substr(slash + 1);
    // A hidden name the tools never write, short enough for any file system.
    std::string temp = folder + "." + name.substr(0, 200) + ".XXXXXX";
    const int fd = ::mkstemp(temp.data());
    if (fd < 0) Fail(path, errno);
    int error = WriteAll(fd, bytes);
    if (error == 0 && ::fchmod(fd, mode) != 0) error = errno;
    if (error == 0 && ::fsync(fd) != 0) error = errno;
    if (::close(fd) != 0 && error == 0 && errno != EINTR) error = errno;
    if (error == 0 && ::rename(temp.c_str(), target.c_str()) != 0) error = errno;
    if (error != 0) {
        ::unlink(temp.c_str());
        Fail(path, error);
    }
}

}  // namespace toolfiles
