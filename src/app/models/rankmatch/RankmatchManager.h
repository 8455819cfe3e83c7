#pragma once
#include "app/models/base/ManagerBase.h"

namespace mj {

// The ranked match. Not built yet: the login's request for its settings is only logged.
class RankmatchManager : public ManagerBase {
 public:
  virtual void requestGetInfoCnofig();
};

}  // namespace mj
