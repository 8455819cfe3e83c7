#pragma once
#include <string>

namespace mj {

// Loads an atlas for a kit view through the running screen's controller, which loads it once and
// unloads it when the screen is left; without a running screen the atlas is loaded directly.
class KitAtlas {
 public:
  // Without a running screen, does nothing when the atlas's frames are already loaded.
  static void addPlist(const std::string& path);
};

}  // namespace mj
