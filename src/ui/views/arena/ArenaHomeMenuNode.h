#pragma once
#include "ui/views/public/SceneMenuNode.h"

namespace mj {

// The arena home's menu: the return button and the title "竞技模式"; its target is the controller.
class ArenaHomeMenuNode : public SceneMenuNode {
 public:
  static constexpr const char* kTitleImage = "#arena_font_jjms.png";

  ArenaHomeMenuNode() : SceneMenuNode(pf::Table{{"titleUrl", kTitleImage}}) {}
};

}  // namespace mj
