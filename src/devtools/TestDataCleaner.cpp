/*
 * Deletes folders from disk, but only after working out where they really are. Both removals turn
 * their paths into real ones through canonicalOr before isWithin compares them. removeDataFolder
 * asks isOwnDataFolder first, then empties the folder and removes the empty shell.
 * removeFolderInside instead requires the target to lie strictly below the given parent.
 */
#include "devtools/TestDataCleaner.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "services/utils/Log.h"
#include "services/utils/StateFileConfig.h"

namespace mj {

namespace fs = std::filesystem;

namespace {

// The real path without a trailing separator.
fs::path canonicalOr(const fs::path& path) {
  std::error_code error;
  fs::path real = fs::weakly_canonical(path, error);
  if (error) real = path.lexically_normal();
  // "/data/app/" has an empty last part, so it is cut to "/data/app"; the root stays as it is.
  if (!real.has_filename() && real != real.root_path()) real = real.parent_path();
  return real;
}

// True when `inner` is `outer` or lies inside it.
bool isWithin(const fs::path& inner, const fs::path& outer) {
  // For the outer folder "/a/b", "/a/b/c" gives "c" and counts as inside, "/a/x" gives "../x" and
  // does not. Equal paths give ".", which counts as inside.
  const fs::path rel = inner.lexically_relative(outer);
  return !rel.empty() && rel.native().rfind("..", 0) != 0;
}

bool removeContent(const fs::path& folder) {
  std::error_code error;
  for (const auto& entry : fs::directory_iterator(folder, error)) {
    // A link goes as a link: remove_all does not follow it.
    fs::remove_all(entry.path(), error);
    if (error) return false;
  }
  return !error;
}

}  // namespace

bool TestDataCleaner::isOwnDataFolder(const std::string& path) {
  if (path.empty()) return false;
  const fs::path given(path);
  if (!given.is_absolute()) return false;
  std::error_code error;
  // The link test must come before canonicalOr, which would resolve the link and hide it. The
  // trailing separator goes first, because "link/" names the link's target.
  fs::path trimmed = given.lexically_normal();
  if (!trimmed.has_filename()) trimmed = trimmed.parent_path();
  if (fs::is_symlink(trimmed, error)) return false;
  const fs::path folder = canonicalOr(given);
  if (folder == folder.root_path() || !fs::is_directory(folder, error)) return false;
  if (const char* home = std::getenv("HOME"); home && *home && isWithin(canonicalOr(home), folder)) return false;
  return fs::is_regular_file(folder / kUserDefaultFileName, error);
}

bool TestDataCleaner::removeDataFolder(const std::string& path) {
  if (!isOwnDataFolder(path)) {
    printInfo("TestDataCleaner refuses %s", path.c_str());
    return false;
  }
  const fs::path folder = canonicalOr(path);
  if (!removeContent(folder)) return false;
  std::error_code error;
  fs::remove(folder, error);
  return !error;
}

bool TestDataCleaner::removeFolderInside(const std::string& parent, const std::string& name) {
  if (parent.empty() || name.empty() || name.find("..") != std::string::npos) return false;
  const fs::path base = canonicalOr(parent);
  // relative_path drops a leading root; otherwise "/x" would replace the base instead of being
  // joined to it.
  const fs::path folder = base / fs::path(name).relative_path();
  std::error_code error;
  if (fs::is_symlink(folder.lexically_normal(), error)) return false;
  if (!fs::is_directory(folder, error) || !isWithin(canonicalOr(folder), base) || canonicalOr(folder) == base)
    return false;
  fs::remove_all(folder, error);
  return !error;
}

}  // namespace mj
