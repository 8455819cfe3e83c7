#pragma once

namespace mj {

// Registers the privilege sign-in dialogs under their view names.
class CustomizedViews {
 public:
  static void registerViews();
};

}  // namespace mj
