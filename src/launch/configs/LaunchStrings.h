#pragma once
#include <string>
#include <vector>

namespace mj::launch {

// The launcher's visible texts (names beginning with "Str"), read once from the packaged table
// "launch/strings.json". A name the table lacks reads as the empty text.
class LaunchStrings {
 public:
  static constexpr const char* kStringsFile = "launch/strings.json";

  static std::string get(const std::string& name);
  // The text of the name with each "%s" filled in turn.
  static std::string format(const std::string& name, const std::string& first, const std::string& second);
  static std::string format(const std::string& name, const std::vector<std::string>& args);
  // The text with each "%s" filled in turn.
  static std::string fill(std::string text, const std::vector<std::string>& args);
  static void reset();
};

}  // namespace mj::launch
