#pragma once

namespace mj {

// Registers the title dialogs: the title window and the title-earned celebration.
class TitleViews {
 public:
  static void registerViews();
};

}  // namespace mj
