#pragma once

namespace mj {

// Registers the VIP window and the daily task window under their view names.
class VipTaskViews {
 public:
  static void registerViews();
};

}  // namespace mj
