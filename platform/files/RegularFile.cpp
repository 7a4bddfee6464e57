#include "platform/files/RegularFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace platform {
namespace {

std::string KindOf(mode_t mode) {
    if (S_ISDIR(mode)) return "a directory";
    if (S_ISFIFO(mode)) return "a named pipe";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
    if (S_ISSOCK(mode)) return "a socket";
    return "not a regular file";
}

std::string NotAFile(const std::filesystem::path& path, const std::string& what,
                     const std::string& kind) {
    return what + " " + path.string() + " is " + kind + ", not a file";
}

std::string CannotRead(const std::filesystem::path& path, const std::string& what, int error) {
    return what + " " + path.string() + " cannot be read: " + std::strerror(error);
}

class Descriptor {
public:
    explicit Descriptor(int fd) : _fd(fd) {}
    ~Descriptor() {
        if (_fd >= 0) ::close(_fd);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int Get() const { return _fd; }

private:
    int _fd;
};

}  // namespace

std::optional<std::string> NonRegularKind(const std::filesystem::path& path) {
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0 || S_ISREG(status.st_mode)) return std::nullopt;
    return KindOf(status.st_mode);
}

void RequireRegularOrAbsent(const std::filesystem::path& path, const std::string& what) {
    if (const auto kind = NonRegularKind(path)) throw NotARegularFile(NotAFile(path, what, *kind));
}

std::optional<std::string> ReadRegularFile(const std::filesystem::path& path, size_t maxBytes,
                                           const std::string& what) {
    // Without O_NONBLOCK, opening a pipe would wait for a writer that may never come.
    const Descriptor fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (fd.Get() < 0) {
        const int error = errno;
        if (error == ENOENT) return std::nullopt;
        if (const auto kind = NonRegularKind(path))
            throw NotARegularFile(NotAFile(path, what, *kind));
        throw UnreadableFile(CannotRead(path, what, error));
    }
    struct stat status {};
    if (::fstat(fd.Get(), &status) != 0) throw UnreadableFile(CannotRead(path, what, errno));
    if (!S_ISREG(status.st_mode))
        throw NotARegularFile(NotAFile(path, what, KindOf(status.st_mode)));
    const auto tooLarge = [&] {
        return UnreadableFile(what + " " + path.string() + " is larger than " +
                              std::to_string(maxBytes) + " bytes");
    };
    if (static_cast<uintmax_t>(status.st_size) > maxBytes) throw tooLarge();
    std::string text;
    char buffer[65536];
    for (;;) {
        const ssize_t got = ::read(fd.Get(), buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) throw UnreadableFile(CannotRead(path, what, errno));
        if (got == 0) break;
        // The file may have grown since it was measured.
        if (text.size() + static_cast<size_t>(got) > maxBytes) throw tooLarge();
        text.append(buffer, static_cast<size_t>(got));
    }
    return text;
}

}  // namespace platform
