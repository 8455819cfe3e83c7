#pragma once
#include "ui/views/public/SceneMenuNode.h"

namespace mj {

// The room screen's menu: the scene menu, top bar and return button, with the room list's title.
class RoomMenuNode : public SceneMenuNode {
 public:
  static constexpr const char* kTitleImage = "#room_font_djc.png";

  RoomMenuNode() : SceneMenuNode(pf::Table{{"titleUrl", kTitleImage}}) {}
};

}  // namespace mj
