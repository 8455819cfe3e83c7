/*
 * Keeps the update folder's path in one static string and finds the packaged file that replaces an
 * updated one. The folder has to be set first: while it is empty, holds answers false and no
 * fallback is given.
 */
#include "platform/files/UpdateFolder.h"

#include <filesystem>
#include <system_error>

#include "platform/base/PlatformLog.h"
#include "platform/files/FileUtils.h"

namespace pf {
namespace {

std::string& folder() {
  static std::string path;
  return path;
}

bool isRegularFile(const std::string& path) {
  std::error_code ec;
  return std::filesystem::is_regular_file(path, ec);
}

}  // namespace

void UpdateFolder::set(const std::string& path) {
  // The slash at the end keeps holds from matching "/u/hot2/x" when the folder is "/u/hot".
  folder() = path.empty() || path.back() == '/' ? path : path + "/";
}

const std::string& UpdateFolder::get() { return folder(); }

bool UpdateFolder::holds(const std::string& fullPath) {
  return !folder().empty() && fullPath.rfind(folder(), 0) == 0;
}

std::string UpdateFolder::nameBelowSearchFolder(const std::string& fullPath) {
  std::string name;
  std::size_t longest = 0;
  for (const std::string& searched : FileUtils::getInstance().getSearchPaths()) {
    // With "/u/" and "/u/res/" both searched, "/u/res/a.png" gives "a.png" and not "res/a.png".
    if (holds(searched) && searched.size() > longest && fullPath.rfind(searched, 0) == 0) {
      longest = searched.size();
      name = fullPath.substr(searched.size());
    }
  }
  return name;
}

std::string UpdateFolder::fallbackForUndecodable(const std::string& filename) {
  FileUtils& files = FileUtils::getInstance();
  // Tested first because fullPathForFilename may log a missing file, while isFileExist never does.
  if (filename.empty() || !files.isFileExist(filename)) return {};
  const std::string full = files.fullPathForFilename(filename);
  if (!holds(full)) return {};
  const std::string name = files.isAbsolutePath(filename) ? nameBelowSearchFolder(full) : filename;
  if (name.empty()) return {};
  for (const std::string& searched : files.getSearchPaths()) {
    if (holds(searched) || !isRegularFile(searched + name)) continue;
    platformLog(LogLevel::Error,
                "updated file does not decode, the packaged one is used: " + full + " -> " + searched + name);
    return searched + name;
  }
  return {};
}

}  // namespace pf
