#pragma once
#include <memory>
#include <vector>

#include "ui/uikit/ItemNode.h"
#include "ui/uikit/NodeBase.h"
#include "ui/uikit/VKButton.h"
#include "platform/base/Table.h"
#include "platform/ui/ScrollView.h"

namespace mj {

// What the gift strip asks of its target: claim today's gift, or explain a tapped item.
class VipRewardTarget : public virtual ViewTarget {
 public:
  virtual void onGetVipDayReward() = 0;
  virtual void onCellClickItem(VKButton& button, ItemNode& item) = 0;
};

// The daily VIP gift: its items in a row that scrolls sideways and the claim button, which is
// enabled only while the gift waits.
class VipRewardNode : public NodeBase {
 public:
  static constexpr const char* kClaimTitle = "领取礼包";
  static constexpr const char* kTomorrowTitle = "明天继续";
  static constexpr float kItemScale = 0.6f;

  // Parameters: size ({width, height}).
  explicit VipRewardNode(const pf::Table& params = pf::Table::object());

  // The items as the server lists them ({id, count}).
  void reloadView(const pf::Table& items);
  void enableRewardBtn(int level, bool waiting);
  void rewardOnClicked();

  const VKButtonPtr& getRewardButton() const { return rewardButton_; }
  const std::vector<VKButtonPtr>& getItemButtons() const { return itemButtons_; }
  const pf::ScrollViewPtr& getRow() const { return row_; }

 private:
  void build(const pf::Size& size);

  VKButtonPtr rewardButton_;
  pf::ScrollViewPtr row_;
  std::vector<VKButtonPtr> itemButtons_;
};

}  // namespace mj
