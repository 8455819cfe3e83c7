#pragma once
#include "ui/views/game/seat/HandCardsNodeBase.h"

namespace mj {

// The top seat's hand row: the own row seen from across the table, slot 1 at the viewer's right
// and the drawn tile's slot at the left. Made with HandCardsNodeBase::create<TopHandCardsNode>().
class TopHandCardsNode : public HandCardsNodeBase {
 public:
  TopHandCardsNode();

 protected:
  void initPosInfo() override;
  void initZorderInfo() override;
};

}  // namespace mj
