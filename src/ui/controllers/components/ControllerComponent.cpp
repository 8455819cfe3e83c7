#include "ui/controllers/components/ControllerComponent.h"

#include "services/utils/MsgManager.h"

namespace mj {

// A component dropped while its screen shows must not leave its handlers on the bus.
ControllerComponent::~ControllerComponent() { removeEventListener(); }

// Without a bus there is nothing to remove, and none is made for it.
void ControllerComponent::removeEventListener() {
  if (MsgManager* bus = getMsgManager()) bus->unregAllMsg(this);
}

}  // namespace mj
