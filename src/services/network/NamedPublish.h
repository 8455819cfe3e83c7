#pragma once
#include <optional>
#include <string>
#include <utility>

#include "services/network/PublishBase.h"

namespace mj {

// The shape every push class shares: it listens to its own push constant unless the creator names
// another push. A class adds only its conversion.
template <const char* const& kDefaultName>
class NamedPublish : public PublishBase {
 public:
  explicit NamedPublish(Callback callback, std::optional<std::string> name = std::nullopt)
      : PublishBase(std::move(callback), name.value_or(kDefaultName)) {}
};

}  // namespace mj
