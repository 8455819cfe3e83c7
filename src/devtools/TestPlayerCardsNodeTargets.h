/*
 * Declares one small interface per kind of tap, so that a receiver implements just the ones it
 * cares about and the sender looks up the matching one at tap time.
 */
#pragma once
#include "rules/mahjongLogic/CardData.h"
#include "ui/uikit/ViewTarget.h"

namespace mj {

class TestPlayerCardsNode;

// What the receiver of a hand inspector's taps may offer; each is called only when it has it.
class TestPlayerCardsNodeCardTarget : public virtual ViewTarget {
 public:
  virtual void testPlayerCardsNodeDidClickedCard(TestPlayerCardsNode& node, const CardDataPtr& card) = 0;
};

// The classes differ only in name and method, so one macro writes them all. The virtual base lets
// a receiver that inherits several of them still have a single ViewTarget, which keeps conversion
// to it unambiguous.
#define MJ_TEST_PLAYER_CARDS_TARGET(Name, Call)                   \
  class Name : public virtual ViewTarget {                         \
   public:                                                         \
    virtual void Call(TestPlayerCardsNode& node) = 0;              \
  };
MJ_TEST_PLAYER_CARDS_TARGET(TestPlayerCardsNodeChowTarget, testPlayerCardsNodeDidClickedChow)
MJ_TEST_PLAYER_CARDS_TARGET(TestPlayerCardsNodePengTarget, testPlayerCardsNodeDidClickedPeng)
MJ_TEST_PLAYER_CARDS_TARGET(TestPlayerCardsNodeGangTarget, testPlayerCardsNodeDidClickedGang)
MJ_TEST_PLAYER_CARDS_TARGET(TestPlayerCardsNodeTingTarget, testPlayerCardsNodeDidClickedTing)
MJ_TEST_PLAYER_CARDS_TARGET(TestPlayerCardsNodeDoubleTarget, testPlayerCardsNodeDidClickedDouble)
MJ_TEST_PLAYER_CARDS_TARGET(TestPlayerCardsNodeHuTarget, testPlayerCardsNodeDidClickedHu)
MJ_TEST_PLAYER_CARDS_TARGET(TestPlayerCardsNodePassTarget, testPlayerCardsNodeDidClickedPass)
#undef MJ_TEST_PLAYER_CARDS_TARGET

}  // namespace mj
