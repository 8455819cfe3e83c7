#pragma once

namespace mj {

// Registers the pay dialogs and the pay result node under their view names.
class PayViews {
 public:
  static void registerViews();
};

}  // namespace mj
