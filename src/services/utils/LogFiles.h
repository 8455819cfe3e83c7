#pragma once
#include <cstddef>
#include <cstdio>
#include <string>

#include "platform/base/Result.h"

namespace mj {

// The files of a log of one process each, "<prefix><%Y%m%d_%H%M_%S>.txt": names that sort in the
// order of their times.
class LogFiles {
 public:
  // Removes the oldest files of the prefix from the directory so that the open one and the newest
  // others make `keep`. The open file is never removed, even when a clock set back makes its name
  // the oldest; files of other names stay.
  static void prune(const std::string& dir, const std::string& prefix, const std::string& openPath, std::size_t keep);
  // The file opened for appending where it stands, never through a link in its place or a linked
  // folder; the reason when it cannot be opened. Logs nothing: the log itself opens its files so.
  static pf::Result<std::FILE*> openForAppending(const std::string& path);
};

}  // namespace mj
