#pragma once
#include <string>

#include "platform/base/Table.h"

namespace mj {

// A dialog that answers its controller's components by field name (the item it shows, the slot it
// serves, the count chosen), as the text dialogs answer from their row's fields. Null for a field
// it does not have.
class AlertFieldSource {
 public:
  virtual ~AlertFieldSource() = default;
  virtual pf::Table getAlertField(const std::string& name) const = 0;
};

}  // namespace mj
