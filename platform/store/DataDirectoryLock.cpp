#include "platform/store/DataDirectoryLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

namespace platform {

DataDirectoryLock::DataDirectoryLock(const std::filesystem::path& dataDir) {
    const std::filesystem::path file = dataDir / kFileName;
    _fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (_fd < 0) {
        throw std::runtime_error("cannot open the lock file " + file.string() + ": " +
                                 std::strerror(errno));
    }
    if (::flock(_fd, LOCK_EX | LOCK_NB) == 0) return;
    const int error = errno;
    ::close(_fd);
    if (error == EWOULDBLOCK) {
        throw DataDirectoryInUse("another game is running on the data directory " +
                                 dataDir.string());
    }
    throw std::runtime_error("cannot lock the data directory " + dataDir.string() + ": " +
                             std::strerror(error));
}

DataDirectoryLock::~DataDirectoryLock() {
    ::close(_fd);  // lets go of the lock
}

}  // namespace platform
