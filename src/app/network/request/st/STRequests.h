#pragma once
#include <optional>
#include <string>

#include "app/network/ProtoConfig.h"
#include "app/network/RequestBase.h"
#include "platform/base/Table.h"

// The statistics messages.
namespace mj {

// A batch of statistics events over HTTP to the resource server: uid, ver, chn, events, uuid.
class RequestEvent : public RequestBase {
 public:
  explicit RequestEvent(pf::Table requestModel, Callback callback = nullptr,
                        std::optional<std::string> name = std::nullopt)
      : RequestBase(std::move(requestModel), std::move(callback), name.value_or(REQUEST_EVENT)) {}
};

// Counted statistics events over HTTP to the resource server: uid, ver, chn, events.
class RequestEventCount : public RequestBase {
 public:
  explicit RequestEventCount(pf::Table requestModel, Callback callback = nullptr,
                             std::optional<std::string> name = std::nullopt)
      : RequestBase(std::move(requestModel), std::move(callback), name.value_or(REQUEST_EVENT_COUNT)) {}
};

}  // namespace mj
