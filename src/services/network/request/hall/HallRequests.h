#pragma once

#include "services/network/NamedRequest.h"
#include "services/network/ProtoConfig.h"
#include "platform/base/Table.h"

// The hall messages.
namespace mj {

// Asks for the number of players online in each hall: uid. The constant is also the bus event the
// hall manager announces the answer under.
class RequestHallOnlineNum : public NamedRequest<EVENT_RESPONSE_HALL_ONLINE_NUM> {
 public:
  using NamedRequest::NamedRequest;
};

}  // namespace mj
