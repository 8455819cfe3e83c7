#pragma once
#include "ui/views/game/seat/SideOutCardsNode.h"

namespace mj {

// The left discard area, beside the left hand. Made with OutCardsNodeBase::create<LeftOutCardsNode>().
class LeftOutCardsNode : public SideOutCardsNode {
 public:
  LeftOutCardsNode();
  std::shared_ptr<HandNodeBase> getHandNodeCardAnim() override;

 protected:
  void initPosInfo() override;
};

}  // namespace mj
