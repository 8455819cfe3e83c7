#pragma once
#include <optional>
#include <string>

#include "services/models/base/ManagerBase.h"
#include "platform/base/Table.h"

namespace mj {

// Activities. Not built yet: the login's requests for the newcomer gift and the recruit card are
// only logged; there is no local data to clear.
class ActivityManager : public ManagerBase {
 public:
  virtual void requestNewbieGiftInfo(int uid);
  virtual void requestZhaoShangCardStatus();
  virtual void clearOldLocalData();
  // Marks the activity dialog as shown.
  virtual void didShowActivityAlert();
  // Unread activities exist.
  virtual bool getIsHasUnread();
  // The point's title ("有金币", "有优惠") and the bubble's text; empty until activities are built.
  virtual std::string getUnreadTitle() { return ""; }
  virtual std::string getUnreadBubble() { return ""; }
  // The activity list, each entry with its `id`; empty while no list has arrived.
  virtual pf::Table getAllActivityData();
  virtual void requestActivityList(int uid);
  // The activity tab to reopen on the home screen; none when none waits.
  std::optional<int> getOpenActivityId() const { return openActivityId_; }
  void setOpenActivityId(std::optional<int> tabId) { openActivityId_ = tabId; }
  // Whether the centre opens by itself now; the pop-up modes come with the activities, so never.
  virtual bool isPopupActivityAlert() { return false; }

 private:
  std::optional<int> openActivityId_;
};

}  // namespace mj
