#pragma once
#include <optional>
#include <string>

#include "platform/base/HostSlot.h"

namespace mj {

// Reads the rules engine's data files along the program's resource search paths. Unbound, no
// resource is found.
class MjResourceReader : public pf::HostSlot<MjResourceReader> {
 public:
  virtual ~MjResourceReader() = default;

  // The content of the first file of that relative name along the search paths; none when no
  // search path holds it.
  virtual std::optional<std::string> readResource(const std::string& name) const {
    (void)name;
    return std::nullopt;
  }
};

}  // namespace mj
