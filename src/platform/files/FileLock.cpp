#include "platform/files/FileLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace pf {

FileLock::Result FileLock::acquire(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (fd < 0) return Result::failure("cannot open " + path + ": " + std::strerror(errno));
  // flock belongs to the open file, so a second acquire in the same process is refused as well.
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    const int error = errno;
    ::close(fd);
    if (error == EWOULDBLOCK) return Result::failure(path + " is held by another running copy");
    return Result::failure("cannot lock " + path + ": " + std::strerror(error));
  }
  return Result::success(std::unique_ptr<FileLock>(new FileLock(fd, path)));
}

// Closing the file releases the lock.
FileLock::~FileLock() { ::close(fd_); }

}  // namespace pf
