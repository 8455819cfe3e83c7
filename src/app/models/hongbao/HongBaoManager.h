#pragma once
#include "app/models/base/ManagerBase.h"

namespace mj {

// Red envelopes. Not built yet: whether they are enabled is only logged.
class HongBaoManager : public ManagerBase {
 public:
  virtual void setEnable(bool enable);
};

}  // namespace mj
