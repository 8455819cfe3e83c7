#pragma once
#include <string>
#include <vector>

namespace mj {

// One adornment (ring or tattoo) drawn over a hand animation.
struct TestHandAdorn {
  std::string plistFile;
  std::string frameFormat;
  std::string tempPlist;
  std::string savePath;  // relative to the writable folder
};

// One hand animation with its adornments, sharing the hand's frame range.
struct TestHandAdornEntry {
  std::string handPath;  // the hand's frame-config file, relative to the writable folder
  int min = 1;
  int max = 1;
  std::vector<TestHandAdorn> adorn;
};

// The adornment editor's list: the hand editor's entries whose skin, mode and side have landed
// adornment tables, each with those adornments in catalogue order.
class TestHandAdornConfig {
 public:
  static const std::vector<TestHandAdornEntry>& entries();
};

}  // namespace mj
