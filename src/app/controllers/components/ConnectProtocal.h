#pragma once
#include "app/controllers/components/ControllerComponent.h"

namespace mj {

// The connection to the server: the login check, reconnecting and the network displays.
// Attached to every controller; it offers no operation yet.
class ConnectProtocal : public ControllerComponent {
 public:
  ConnectProtocal() : ControllerComponent("ConnectProtocal") {}
};

}  // namespace mj
