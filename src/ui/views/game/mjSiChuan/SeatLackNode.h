#pragma once
#include <memory>
#include <optional>

#include "ui/uikit/NodeBase.h"
#include "platform/render/Sprite.h"

namespace mj {

// The small mark of a seat's void suit beside its head. A suit newly given fades in and flashes.
class SeatLackNode : public NodeBase {
 public:
  static constexpr float kSide = 140;
  static std::shared_ptr<SeatLackNode> create();
  SeatLackNode();

  // None (or a value that is no suit) clears the mark.
  void setLack(std::optional<int> suit);
  std::optional<int> getLack() const { return lack_; }
  // Makes the mark transparent; the stored suit stays.
  void clear();
  void playBaoGuangAction();

  const pf::SpritePtr& getLackFlag() const { return lackFlag_; }
  bool getIsAnimate() const { return isAnimate_; }

 private:
  std::optional<int> lack_;
  pf::SpritePtr lackFlag_;
  bool isAnimate_ = false;
};

}  // namespace mj
