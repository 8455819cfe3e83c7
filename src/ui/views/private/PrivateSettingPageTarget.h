#pragma once

#include "ui/uikit/ViewTarget.h"

namespace mj {

class LayerBase;

// What the room settings dialog offers its pages: each edit as it is made, and the host's request
// to end the series of rounds.
struct PrivateSettingPageTarget : public virtual ViewTarget {
  virtual void setEnterRoomAuth(int enterRoomAuth) = 0;
  virtual void setAutoPay(bool autoPay) = 0;
  virtual void setApplyFriendAuth(int applyFriendAuth) = 0;
  virtual void gameProcessFinishTurnOnClicked(LayerBase& page) = 0;
};

}  // namespace mj
