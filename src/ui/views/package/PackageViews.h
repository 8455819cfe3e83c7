#pragma once

namespace mj {

// Registers the gift-package dialogs under their view names.
class PackageViews {
 public:
  static void registerViews();
};

}  // namespace mj
