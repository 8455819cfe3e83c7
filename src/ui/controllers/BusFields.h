#pragma once
#include <optional>

#include "services/utils/BusPayload.h"

namespace mj {

// How the controllers and their components read the answers that arrive on the bus; their fields
// are read with TableFields.
class BusFields {
 public:
  // The answer's numeric `code`; none without one, which no caller treats as a success.
  static std::optional<int> codeOf(const BusPayload& msg);
  static bool isCode(const BusPayload& msg, int code) { return codeOf(msg) == code; }
  // The answer carries a `data` that is neither null nor an empty object.
  static bool hasData(const BusPayload& msg);
};

}  // namespace mj
