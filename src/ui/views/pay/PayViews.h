#pragma once

namespace mj {

// Registers the pay dialogs under their view names.
class PayViews {
 public:
  static void registerViews();
};

}  // namespace mj
