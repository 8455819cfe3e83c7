#pragma once
#include "ui/controllers/components/ControllerComponent.h"
#include "ui/uikit/NodeBase.h"

namespace mj {

// Answers the profile top bar: the plus buttons beside gold, diamonds, hearts and beans open the
// matching quick-recharge dialog, the head opens the player's own profile. Gold, diamonds and
// hearts are bought online, so those buttons first need the connection check; beans are the stake
// of single play and need none.
class ProfileNodeProtocal : public ControllerComponent {
 public:
  // Dialog numbers of the quick recharges.
  static constexpr int kQuickChargeGold = 24;
  static constexpr int kQuickChargeDiamond = 25;
  static constexpr int kQuickChargeBean = 26;
  static constexpr int kQuickChargeHeart = 88;

  ProfileNodeProtocal() : ControllerComponent("ProfileNodeProtocal") {}

  virtual void profileDidClickedAddGold(NodeBase& profileNode);
  virtual void profileDidClickedAddDiamond(NodeBase& profileNode);
  virtual void profileDidClickedAddBean(NodeBase& profileNode);
  virtual void profileDidClickedHead(NodeBase& profileNode);
  // Hearts are paid in diamonds: without enough diamonds for the heart goods, the diamond recharge
  // opens instead.
  virtual void profileDidClickedAddHeart(NodeBase& profileNode);
};

}  // namespace mj
