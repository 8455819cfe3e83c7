#pragma once
#include "app/models/base/ManagerBase.h"
#include "platform/base/Table.h"

namespace mj {

// Notices. Not built yet: it remembers only whether the notice of this run has arrived; the notice
// itself is only logged.
class NoticeManager : public ManagerBase {
 public:
  virtual bool getDidGetNotice();
  virtual void setDidGetNotice(bool didGet);
  virtual void updateNoticeInfo(const pf::Table& notice);
  // The current notice record; none (null) while no notice is held.
  virtual pf::Table getNoticeData() { return nullptr; }

 private:
  bool didGetNotice_ = false;
};

}  // namespace mj
