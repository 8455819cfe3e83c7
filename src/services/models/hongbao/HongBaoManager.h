#pragma once
#include "services/models/base/ManagerBase.h"

namespace mj {

// Red envelopes. Not built yet: only whether they are enabled is kept.
class HongBaoManager : public ManagerBase {
 public:
  virtual void setEnable(bool enable);
  virtual bool isEnable() const { return enable_; }
  // Asks for the red-envelope state; only logged until red envelopes are built.
  virtual void requestGetHongBaoInfo();

 private:
  bool enable_ = false;
};

}  // namespace mj
