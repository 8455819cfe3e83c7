#pragma once
#include "app/models/base/ManagerBase.h"
#include "platform/base/Table.h"

namespace mj {

// Messages. Not built yet: no system message is held, and the message counts are only logged; there
// is no local data to clear.
class MessageManager : public ManagerBase {
 public:
  // Its red point: nothing is unread until the feature is built.
  virtual bool getIsHasUnread() { return false; }
  virtual int getUnreadNum() { return 0; }
  // Mail (or items) holding real goods, or phone credit, show that word on the point.
  virtual bool getHasReal() { return false; }
  virtual bool getHasHuafei() { return false; }
  virtual long long getSysLastTime();
  virtual void updateMessageNumInfo(const pf::Table& info);
  virtual void clearOldLocalData();
  // Drops the system message of that id; none is held yet.
  virtual void deleteMessageDataWithId(int id) { (void)id; }
};

}  // namespace mj
