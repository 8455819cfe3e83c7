#pragma once
#include <string>

#include "platform/base/Table.h"

namespace mj {

// The developer build's own settings: the switcher's server rows and site words and the bridge
// testers' sample page, image and package. They live in "network/dev_tools.json" along the
// resource search paths and name no real host; tests point them at the loopback servers.
class TestDevSettings {
 public:
  static constexpr const char* kFile = "network/dev_tools.json";

  // The file's table, read once (an empty object when it is missing or broken).
  static const pf::Table& get();
  // Replaces the table (tests), or forgets it so the next use reads the file again (null).
  static void set(pf::Table settings);
  static void reset();

  // A text field of the file, "" when absent.
  static std::string text(const std::string& key);
  // The word of a site ("cloud", "room", "office").
  static std::string siteWord(const std::string& site);
};

}  // namespace mj
