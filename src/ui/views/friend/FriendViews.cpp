/*
 * Gathers the registration of three view classes into one call, which goes through them in a fixed
 * order.
 */
#include "ui/views/friend/FriendViews.h"

#include "ui/views/friend/FriendLayer.h"
#include "ui/views/friend/PlayerInfoAlertLayer.h"
#include "ui/views/friend/PlayerInfoAlertLayerBase.h"

namespace mj {

void FriendViews::registerViews() {
  FriendLayer::registerView();
  PlayerInfoAlertLayer::registerView();
  PlayerInfoAlertLayerBase::registerView();
}

}  // namespace mj
