#include "ui/views/friend/FriendViews.h"

#include "ui/views/friend/FriendLayer.h"
#include "ui/views/friend/PlayerInfoAlertLayer.h"

namespace mj {

void FriendViews::registerViews() {
  FriendLayer::registerView();
  PlayerInfoAlertLayer::registerView();
}

}  // namespace mj
