#pragma once

namespace mj {

// Registers the bag's dialogs under their view names.
class BagViews {
 public:
  static void registerViews();
};

}  // namespace mj
