#pragma once
#include "ui/views/public/SceneBackgroundLayer.h"

namespace mj {

// The home screen's background. While the arena is closed it is `bgImage` or the lobby's own
// picture, centred and at its own size; with the arena open it is the screens' common background.
class HomeBackgroundLayer : public SceneBackgroundLayer {
 public:
  static constexpr const char* kClosedArenaImage = "image/scene_bg/scene_bg_guodu.jpg";

  explicit HomeBackgroundLayer(const pf::Table& params = pf::Table::object());

  // The arena's switch (ArenaManager::isOpen).
  static bool isArenaOpen();

 private:
  static pf::Table withDefaultImage(const pf::Table& params);
};

}  // namespace mj
