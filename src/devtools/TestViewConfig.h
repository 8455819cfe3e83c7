#pragma once
#include <string>
#include <vector>

namespace mj {

// One tile of the test menu: a scene to enter, else a view to open on the dialog stack.
struct TestMenuEntry {
  std::string name;
  std::string sceneName;
  std::string viewName;
};

// The test menu's entries in menu order: the test scene, then one entry per tool window.
class TestViewConfig {
 public:
  static const std::vector<TestMenuEntry>& entries();
};

}  // namespace mj
