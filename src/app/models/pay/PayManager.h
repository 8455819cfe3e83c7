#pragma once
#include "app/models/base/ManagerBase.h"

namespace mj {

// Payment. Not built yet: the login's bootstrap asks it for the payment record, which is only logged.
class PayManager : public ManagerBase {
 public:
  virtual void requestGetPayRecord();
};

}  // namespace mj
