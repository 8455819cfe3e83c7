#pragma once

namespace mj {

// Registers the store's dialogs under their view names: the diamond purchase, its success and the
// goods advert.
class StoreViews {
 public:
  static void registerViews();
};

}  // namespace mj
