#pragma once
#include "services/models/base/ManagerBase.h"

namespace mj {

// The ranked season. Not built yet: the login's request for its settings is only logged.
class RankarenaManager : public ManagerBase {
 public:
  virtual void requestRankArenaInfoConfig();
};

}  // namespace mj
