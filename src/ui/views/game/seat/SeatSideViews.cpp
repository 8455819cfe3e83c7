/*
 * Registers the hand, meld and discard views of the four table sides and gives out the names they
 * are registered under. registerViews has to run before ViewRegistry can make one of these views
 * by name. Registration and the name getters build their strings through the same helper, so the
 * two cannot drift apart.
 */
#include "ui/views/game/seat/SeatSideViews.h"

#include "services/configs/IdConfig.h"
#include "ui/uikit/ViewRegistry.h"
#include "ui/views/game/seat/bottom/BottomHandCardsNode.h"
#include "ui/views/game/seat/bottom/BottomOutCardsNode.h"
#include "ui/views/game/seat/bottom/BottomPairListNode.h"
#include "ui/views/game/seat/left/LeftHandCardsNode.h"
#include "ui/views/game/seat/left/LeftOutCardsNode.h"
#include "ui/views/game/seat/left/LeftPairListNode.h"
#include "ui/views/game/seat/right/RightHandCardsNode.h"
#include "ui/views/game/seat/right/RightOutCardsNode.h"
#include "ui/views/game/seat/right/RightPairListNode.h"
#include "ui/views/game/seat/top/TopHandCardsNode.h"
#include "ui/views/game/seat/top/TopOutCardsNode.h"
#include "ui/views/game/seat/top/TopPairListNode.h"

namespace mj {

namespace {

const char* sideOf(int direction) {
  switch (direction) {
    case kLeftIndex: return "left";
    case kRightIndex: return "right";
    case kTopIndex: return "top";
    // A direction other than left, right or top counts as the bottom seat; prefixOf falls back the
    // same way, so folder and class prefix agree.
    default: return "bottom";
  }
}

const char* prefixOf(int direction) {
  switch (direction) {
    case kLeftIndex: return "Left";
    case kRightIndex: return "Right";
    case kTopIndex: return "Top";
    default: return "Bottom";
  }
}

// For kLeftIndex and "PairListNode" this gives "game.seat.left.LeftPairListNode".
std::string nameOf(int direction, const char* kind) { return SeatSideViews::viewName(sideOf(direction), std::string(prefixOf(direction)) + kind); }

// The compiler does not check that the three classes belong to `direction`; a mismatched call
// would register one side's views under another side's names. The factories ignore their arguments
// and build a new view at each call.
template <class Hand, class Pairs, class Outs>
void registerSide(int direction) {
  ViewRegistry::registerView(nameOf(direction, "HandCardsNode"),
                             [](const ViewRegistry::Args&) -> pf::NodePtr { return HandCardsNodeBase::create<Hand>(); });
  ViewRegistry::registerView(nameOf(direction, "PairListNode"),
                             [](const ViewRegistry::Args&) -> pf::NodePtr { return PairListNode::create<Pairs>(); });
  ViewRegistry::registerView(nameOf(direction, "OutCardsNode"),
                             [](const ViewRegistry::Args&) -> pf::NodePtr { return OutCardsNodeBase::create<Outs>(); });
}

}  // namespace

void SeatSideViews::registerViews() {
  registerSide<BottomHandCardsNode, BottomPairListNode, BottomOutCardsNode>(kBottomIndex);
  registerSide<LeftHandCardsNode, LeftPairListNode, LeftOutCardsNode>(kLeftIndex);
  registerSide<RightHandCardsNode, RightPairListNode, RightOutCardsNode>(kRightIndex);
  registerSide<TopHandCardsNode, TopPairListNode, TopOutCardsNode>(kTopIndex);
}

std::string SeatSideViews::viewName(const std::string& side, const std::string& className) {
  return "game.seat." + side + "." + className;
}

std::string SeatSideViews::handViewName(int direction) { return nameOf(direction, "HandCardsNode"); }
std::string SeatSideViews::pairViewName(int direction) { return nameOf(direction, "PairListNode"); }
std::string SeatSideViews::outViewName(int direction) { return nameOf(direction, "OutCardsNode"); }

}  // namespace mj
