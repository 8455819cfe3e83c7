#pragma once
#include <string>

namespace mj {

// Loads an atlas for a kit view once. Until views reach their screen's controller, this stands for
// the controller's own atlas loading; the controller takes the call over when it does.
class KitAtlas {
 public:
  // Does nothing when the atlas's frames are already loaded.
  static void addPlist(const std::string& path);
};

}  // namespace mj
