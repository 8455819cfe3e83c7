#pragma once
#include <optional>
#include <string>

#include "app/network/ProtoConfig.h"
#include "app/network/RequestBase.h"
#include "platform/base/Table.h"

// The version messages.
namespace mj {

// Asks for the app version; nothing sends it (the launcher asks for the version itself).
class RequestVersion : public RequestBase {
 public:
  explicit RequestVersion(pf::Table requestModel, Callback callback = nullptr,
                          std::optional<std::string> name = std::nullopt)
      : RequestBase(std::move(requestModel), std::move(callback), name.value_or(REQUEST_VERSION)) {}
};

}  // namespace mj
