#pragma once
#include "ui/uikit/ViewTarget.h"

namespace mj {

class PlayerInfoAlertLayer;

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

}  // namespace mj
