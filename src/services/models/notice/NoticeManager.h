#pragma once
#include "services/models/base/ManagerBase.h"
#include "platform/base/Table.h"

namespace mj {

// Notices. Not built yet: it keeps the notice of this run, whether it has arrived and whether it
// was shown (until the day changes); every notice counts as one to show once a day.
class NoticeManager : public ManagerBase {
 public:
  virtual bool getDidGetNotice();
  virtual void setDidGetNotice(bool didGet);
  virtual void updateNoticeInfo(const pf::Table& notice);
  // The current notice record; none (null) while no notice is held.
  virtual pf::Table getNoticeData() { return notice_; }
  bool getDidShowNotice() const { return didShowNotice_; }
  void didShowNotice() { didShowNotice_ = true; }
  void didChangeDay() override { didShowNotice_ = false; }

 private:
  bool didGetNotice_ = false;
  bool didShowNotice_ = false;
  pf::Table notice_;
};

}  // namespace mj
