#pragma once
#include <optional>
#include <string>
#include <utility>

#include "services/network/RequestBase.h"
#include "platform/base/Table.h"

namespace mj {

// The shape every request class shares: it sends under its own message constant unless the creator
// names another message. A class adds only its conversions.
template <const char* const& kDefaultName>
class NamedRequest : public RequestBase {
 public:
  explicit NamedRequest(pf::Table requestModel, Callback callback = nullptr,
                        std::optional<std::string> name = std::nullopt)
      : RequestBase(std::move(requestModel), std::move(callback), name.value_or(kDefaultName)) {}
};

}  // namespace mj
