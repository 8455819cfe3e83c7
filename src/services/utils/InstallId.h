#pragma once
#include <cstddef>
#include <string>

namespace mj {

// The desktop's device identifier: a random id made at the first start and kept in the writable
// folder ("install_id.txt"), so that every install reports a device of its own and keeps it across
// starts. The launcher and the app read the same file.
class InstallId {
 public:
  static constexpr const char* kFileName = "install_id.txt";
  static constexpr std::size_t kLength = 32;  // lower-case hexadecimal digits

  // The id of the current writable folder, made and written when it has none (or a damaged one).
  static std::string get();
  // A fresh random id, and whether a text is one.
  static std::string make();
  static bool isWellFormed(const std::string& id);
};

}  // namespace mj
