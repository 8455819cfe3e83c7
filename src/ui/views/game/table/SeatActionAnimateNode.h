#pragma once
#include <functional>
#include <memory>
#include <string>

#include "ui/uikit/NodeBase.h"

namespace mj {

// The node at a seat on which action words (chow, pong, kong, win, ...) play. Each word is an
// animation layout under "res/ccs/app/anims/" played once and removed when its timeline has run;
// several may play at once. The node itself never hides, so it stays in place for the next word.
class SeatActionAnimateNode : public NodeBase {
 public:
  static constexpr const char* kAnimFolder = "res/ccs/app/anims/";

  static std::shared_ptr<SeatActionAnimateNode> create();

  // Plays "res/ccs/app/anims/<name>.csb" centred on the node; `done` runs when its timeline has run
  // (frames / 60 s), just before the word is removed. A missing layout plays nothing, never calls
  // `done` and gives false.
  bool playAnimWithCCS(const std::string& name, std::function<void()> done = {});

  // Hiding is refused (logged): the node must stay visible for the next word.
  void setVisible(bool visible) override;
};

}  // namespace mj
