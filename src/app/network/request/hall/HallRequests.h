#pragma once
#include <optional>
#include <string>

#include "app/network/ProtoConfig.h"
#include "app/network/RequestBase.h"
#include "platform/base/Table.h"

// The hall messages.
namespace mj {

// Asks for the number of players online in each hall: uid. The constant is also the bus event the
// hall manager announces the answer under.
class RequestHallOnlineNum : public RequestBase {
 public:
  explicit RequestHallOnlineNum(pf::Table requestModel, Callback callback = nullptr,
                                std::optional<std::string> name = std::nullopt)
      : RequestBase(std::move(requestModel), std::move(callback), name.value_or(EVENT_RESPONSE_HALL_ONLINE_NUM)) {}
};

}  // namespace mj
