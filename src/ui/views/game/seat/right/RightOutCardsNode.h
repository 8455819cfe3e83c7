#pragma once
#include "ui/views/game/seat/SideOutCardsNode.h"

namespace mj {

// The right discard area, beside the right hand. Made with OutCardsNodeBase::create<RightOutCardsNode>().
class RightOutCardsNode : public SideOutCardsNode {
 public:
  RightOutCardsNode();
  std::shared_ptr<HandNodeBase> getHandNodeCardAnim() override;

 protected:
  void initPosInfo() override;
};

}  // namespace mj
