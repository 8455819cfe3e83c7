#pragma once

namespace mj {

// The activity centre, its pages under their view names, and the item card.
struct ActivityViews {
  static void registerViews();
};

}  // namespace mj
