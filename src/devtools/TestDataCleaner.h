#pragma once
#include <string>

namespace mj {

// Removes a data folder of the app with all its content. It refuses any folder that is not the
// app's own: an empty or relative path, the root, the home folder or one above it, a folder that
// does not exist, and one without the app's local-data file. Links inside are removed, never
// followed.
class TestDataCleaner {
 public:
  static bool isOwnDataFolder(const std::string& path);
  // False, removing nothing, when the folder is refused.
  static bool removeDataFolder(const std::string& path);
  // The hot-update folder inside the writable folder: removed when it is a real folder there.
  static bool removeFolderInside(const std::string& parent, const std::string& name);
};

}  // namespace mj
