/*
 * Reads the result code and tests for a body in a bus answer.
 */
#include "ui/controllers/BusFields.h"

#include "ui/uikit/TableFields.h"

namespace mj {

std::optional<int> BusFields::codeOf(const BusPayload& msg) {
  const pf::Table& code = TableFields::field(msg.data, "code");
  return code.is_number() ? std::optional<int>(code.get<int>()) : std::nullopt;
}

bool BusFields::hasData(const BusPayload& msg) {
  const pf::Table& data = TableFields::field(msg.data, "data");
  // An empty array or a 0 still counts as data.
  return !data.is_null() && !(data.is_object() && data.empty());
}

}  // namespace mj
