#pragma once
#include <cstdint>
#include <optional>
#include <string>

namespace mj {

// The card-friend verification dialog as a new application from the same player reaches it: that
// application only replaces the open dialog's message.
class ApplicationVerifier {
 public:
  virtual ~ApplicationVerifier() = default;
  virtual std::optional<std::int64_t> getApplyUid() const = 0;
  virtual void updataeMessage(const std::string& message) = 0;
};

}  // namespace mj
