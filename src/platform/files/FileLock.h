#pragma once
#include <memory>
#include <string>

#include "platform/base/Result.h"

namespace pf {

// An exclusive lock on a file, held from a successful acquire until the holder is destroyed or
// the process ends. Any other holder is refused while it lasts: another process, or another
// acquire in this one. The file is created when missing and left in place afterwards, since
// removing it would let a later holder lock a new file while an old holder still has the first.
class FileLock {
 public:
  using Result = pf::Result<std::unique_ptr<FileLock>>;

  // Never waits; the reason names a lock held elsewhere apart from other failures.
  static Result acquire(const std::string& path);

  ~FileLock();
  FileLock(const FileLock&) = delete;
  FileLock& operator=(const FileLock&) = delete;

  const std::string& getPath() const { return path_; }

 private:
  FileLock(int fd, std::string path) : fd_(fd), path_(std::move(path)) {}

  int fd_;
  std::string path_;
};

}  // namespace pf
