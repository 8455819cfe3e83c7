#include "ui/views/friend/PlayerInfoAlertLayerBase.h"

namespace mj {

// The card has no closing animation yet, so both ways remove it at once.
void PlayerInfoAlertLayerBase::hide(bool) {
  AlertLayerBase::hide(false);
  removeFromParent();
}

}  // namespace mj
