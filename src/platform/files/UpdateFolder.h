#pragma once
#include <string>

namespace pf {

// The folder whose files stand in front of the package's along the search folders (the hot
// update's). A file there that the client cannot decode gives way to the package's file of the same
// name, so that one bad download never hides a good packaged picture or sound.
class UpdateFolder {
 public:
  // A full folder path; "" (the default) when there is none.
  static void set(const std::string& folder);
  static const std::string& get();

  // For a name (or full path) found in the update folder whose file did not decode: the full path of
  // the same name in the first search folder outside the update folder, said in one log line; ""
  // when the file is not an updated one or no other folder has its name.
  static std::string fallbackForUndecodable(const std::string& filename);

 private:
  static bool holds(const std::string& fullPath);
  // The name of an updated file below the update's search folder that holds it (the longest).
  static std::string nameBelowSearchFolder(const std::string& fullPath);
};

}  // namespace pf
