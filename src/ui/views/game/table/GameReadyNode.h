#pragma once
#include <memory>

#include "ui/uikit/NodeBase.h"

namespace mj {

// The small ready mark beside a player's head while that player waits for the others. Showing and
// hiding act on the image, so the node keeps its place in the scene.
class GameReadyNode : public NodeBase {
 public:
  static constexpr const char* kAtlas = "res/texture/table_ready.plist";
  static constexpr const char* kImage = "#table_word_zhunbei.png";

  static std::shared_ptr<GameReadyNode> create();
  GameReadyNode();

  void show();
  void hide();
  void clear();
  const pf::NodePtr& getReadyImage() const { return readyImage_; }

 private:
  pf::NodePtr readyImage_;
};

}  // namespace mj
