#pragma once
#include <memory>

#include "rules/mahjongLogic/CardData.h"
#include "rules/mahjongLogic/PairData.h"
#include "ui/uikit/NodeBase.h"

namespace mj {

class BottomHandCardsNode;
class BottomPairListNode;

// A still picture of a hand as the own seat shows it: the own hand row standing face up with the
// own meld row over its left end, for screens away from the live table. It takes no part in play.
class HandAndPairNode : public NodeBase {
 public:
  static constexpr const char* kViewName = "game.seat.HandAndPairNode";

  HandAndPairNode();
  static void registerView();

  void resetData(const CardDataArr& tiles, const PairDataArr& melds);
  const std::shared_ptr<BottomHandCardsNode>& getHandCardsNode() const { return handCardsNode_; }
  const std::shared_ptr<BottomPairListNode>& getPairListNode() const { return pairListNode_; }

 protected:
  // A variant's picture with its own rows.
  HandAndPairNode(std::shared_ptr<BottomHandCardsNode> hand, std::shared_ptr<BottomPairListNode> melds);

 private:
  std::shared_ptr<BottomHandCardsNode> handCardsNode_;
  std::shared_ptr<BottomPairListNode> pairListNode_;
};

}  // namespace mj
