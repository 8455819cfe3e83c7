/*
 * Opens log files for appending and removes old ones, judging age by the time in the name and not
 * by the file system's dates. prune passes over names without the exact log shape, so other files
 * in the directory stay.
 */
#include "services/utils/LogFiles.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string_view>
#include <vector>

#include <unistd.h>

#include "platform/files/FileUtils.h"

namespace mj {
namespace {

// A name a log gives its files: the prefix, then "%Y%m%d_%H%M_%S" and ".txt"; digits stand where
// the format puts them, so names sort in the order of their times.
bool isLogFileName(const std::string& name, std::string_view prefix) {
  constexpr std::string_view kShape = "dddddddd_dddd_dd.txt";
  // The length check keeps the index below inside the name; with the prefix app_ a name has 4 + 20
  // = 24 characters.
  if (name.size() != prefix.size() + kShape.size() || !name.starts_with(prefix)) return false;
  for (std::size_t i = 0; i < kShape.size(); ++i) {
    const char c = name[prefix.size() + i];
    const bool digit = std::isdigit(static_cast<unsigned char>(c)) != 0;
    if (kShape[i] == 'd' ? !digit : c != kShape[i]) return false;
  }
  return true;
}

}  // namespace

void LogFiles::prune(const std::string& dir, const std::string& prefix, const std::string& openPath, std::size_t keep) {
  std::error_code ec;
  const std::filesystem::path open = std::filesystem::path(openPath).filename();
  std::vector<std::filesystem::path> others;
  for (const auto& entry : std::filesystem::directory_iterator(dir, ec)) {
    const std::string name = entry.path().filename().string();
    if (entry.path().filename() != open && isLogFileName(name, prefix) && entry.is_regular_file(ec)) {
      others.push_back(entry.path());
    }
  }
  if (others.size() < keep) return;
  std::sort(others.begin(), others.end());
  // The open file takes one of the keep places, so keep - 1 others stay: with keep 10 and 12
  // others, the first three in name order, the oldest, go.
  for (std::size_t i = 0; i + keep - 1 < others.size(); ++i) std::filesystem::remove(others[i], ec);
}

pf::Result<std::FILE*> LogFiles::openForAppending(const std::string& path) {
  using Opened = pf::Result<std::FILE*>;
  const pf::Result<int> opened = pf::FileUtils::getInstance().openForWriting(path, pf::FileUtils::WriteMode::Append);
  if (!opened) return Opened::failure(opened.error());
  std::FILE* file = ::fdopen(opened.value(), "a");
  if (file) return Opened::success(file);
  // errno is read before close can change it. After a failed fdopen the descriptor is still ours
  // to close; on success the stream owns it.
  const std::string why = std::strerror(errno);
  ::close(opened.value());
  return Opened::failure(why);
}

}  // namespace mj
