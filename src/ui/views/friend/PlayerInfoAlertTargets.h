#pragma once
#include "ui/uikit/ViewTarget.h"

namespace mj {

class PlayerInfoAlertLayer;
class PlayerInfoAlertLayerBase;

// What the card's buttons ask of its target; a target offers the ones it handles.
class PlayerInfoAlertTarget : public virtual ViewTarget {
 public:
  virtual void playerInfoAlertClickedAddFriend(PlayerInfoAlertLayer&) {}
  virtual void playerInfoAlertClickedDelFriend(PlayerInfoAlertLayer&) {}
  virtual void playerInfoAlertClickedOnSeat(PlayerInfoAlertLayer&) {}
  virtual void playerInfoAlertClickedUnderSeat(PlayerInfoAlertLayer&) {}
  virtual void playerInfoAlertClickedAddCardFriend(PlayerInfoAlertLayer&) {}
  virtual void playerInfoAlertClickedDelCardFriend(PlayerInfoAlertLayer&) {}
  virtual void playerInfoAlertClickedDisableChat(PlayerInfoAlertLayer&) {}
};

// A target that closes the card itself; without one the card just hides.
class PlayerInfoAlertCloseTarget : public virtual ViewTarget {
 public:
  virtual void playerInfoAlertClickedClose(PlayerInfoAlertLayer& card) = 0;
};

// What the plain player card (PlayerInfoAlertLayerBase) reports to its target, the screen; a card
// whose target lacks it just hides.
class PlayerInfoCardTarget : public virtual ViewTarget {
 public:
  virtual void playerInfoAlertLayerClickedAddFriend(PlayerInfoAlertLayerBase& card) = 0;
  virtual void playerInfoAlertLayerClickedDelFriend(PlayerInfoAlertLayerBase& card) = 0;
  virtual void playerInfoAlertLayerClickedClose(PlayerInfoAlertLayerBase& card) = 0;
};

}  // namespace mj
