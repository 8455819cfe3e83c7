#pragma once

namespace mj {

// Registers the red-envelope dialogs under their class names.
struct HongBaoViews {
  static void registerViews();
};

}  // namespace mj
