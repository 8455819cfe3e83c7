#include "ui/views/friend/FriendViews.h"

#include "ui/views/friend/FriendLayer.h"
#include "ui/views/friend/PlayerInfoAlertLayer.h"
#include "ui/views/friend/PlayerInfoCardLayer.h"

namespace mj {

void FriendViews::registerViews() {
  FriendLayer::registerView();
  PlayerInfoAlertLayer::registerView();
  PlayerInfoCardLayer::registerView();
}

}  // namespace mj
