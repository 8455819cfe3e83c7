#pragma once
#include <memory>
#include <string>
#include <vector>

#include "ui/uikit/NodeBase.h"
#include "platform/render/Sprite.h"

namespace mj {

// "定缺中" with three running dots, shown at a seat while it chooses its void suit. The node stays
// visible; show and hide bring its images and the dots' cycles in and out.
class SeatLackingNode : public NodeBase {
 public:
  static constexpr float kWidth = 179;
  static constexpr float kDotStep = 0.2f;
  static constexpr float kDotCycle = 0.8f;

  static std::shared_ptr<SeatLackingNode> create();
  SeatLackingNode();
  // The same mark with another word image, for marks that run like this one.
  explicit SeatLackingNode(const std::string& wordFrame);

  void show();
  void hide();
  void clear() { hide(); }
  bool getIsShow() const { return isShow_; }
  // The word image, then its three dots.
  const std::vector<pf::SpritePtr>& getWordNodeList() const { return wordNodeList_; }

 private:
  std::vector<pf::SpritePtr> wordNodeList_;
  bool isShow_ = false;
};

}  // namespace mj
