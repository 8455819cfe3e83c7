#include "ui/views/friend/FriendViews.h"

#include "ui/views/friend/FriendLayer.h"

namespace mj {

void FriendViews::registerViews() { FriendLayer::registerView(); }

}  // namespace mj
