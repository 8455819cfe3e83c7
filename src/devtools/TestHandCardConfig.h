#pragma once
#include <string>
#include <vector>

namespace mj {

// One hand animation whose carried tile the tile editor places: the hand's frame-config file (as
// the hand editor saves it), an atlas loaded with the hand's, the frame range and the tile file's
// save path, both relative to the writable folder.
struct TestHandCardEntry {
  std::string handPath;
  std::string tempPlist;
  int min = 1;
  int max = 1;
  std::string savePath;
};

// The tile editor's list: one entry per entry of the hand editor's list, in its order.
class TestHandCardConfig {
 public:
  static const std::vector<TestHandCardEntry>& entries();
};

}  // namespace mj
