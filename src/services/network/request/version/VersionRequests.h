#pragma once

#include "services/network/NamedRequest.h"
#include "services/network/ProtoConfig.h"
#include "platform/base/Table.h"

// The version messages.
namespace mj {

// Asks for the app version; nothing sends it (the launcher asks for the version itself).
class RequestVersion : public NamedRequest<REQUEST_VERSION> {
 public:
  using NamedRequest::NamedRequest;
};

}  // namespace mj
