#pragma once
#include <memory>
#include <string>

#include "services/models/vip/VipData.h"
#include "ui/uikit/NodeBase.h"
#include "ui/uikit/NumberLabelNode.h"
#include "ui/uikit/VKButton.h"
#include "ui/views/public/VipIconNode.h"
#include "ui/views/store/StoreExpProgressNode.h"
#include "platform/render/Label.h"

namespace mj {

// The store's VIP bar: the badge, how many yuan lead to the next level, the points bar, the extra
// gold the current level gives on store gold, the next level that raises it, and the button to the
// VIP benefits. Ten points are one yuan. It swallows touches on its whole area.
class StoreVipInfoNode : public NodeBase {
 public:
  static constexpr float kWidth = 890;
  static constexpr float kHeight = 94;
  static constexpr float kTopLineShift = 80;
  static constexpr const char* kFullTip = "您的VIP已达到满级";
  static constexpr const char* kTopBonusText = "购买金币赠送已到最大比例";

  StoreVipInfoNode();

  // Refreshes every element from the current and the next level's records; nothing without current.
  void reloadView(const VipDataPtr& current, const VipDataPtr& next);
  static std::string getCurLvlText(int level);
  static std::string getNextLvlText(int level);
  static std::string getBonusText(int percent);
  // Yuan for points in their shortest decimal form: 18 → "1.8", 30 → "3".
  static std::string yuanText(long long points);
  void vipPrivilegeOnClicked();

  const std::shared_ptr<VipIconNode>& getBadge() const { return badge_; }
  bool getBadgeIsGrey() const { return badgeGrey_; }
  const pf::LabelPtr& getTipLabel() const { return tip_; }
  const std::shared_ptr<StoreExpProgressNode>& getProgress() const { return progress_; }
  const std::shared_ptr<NumberLabelNode>& getCountLabel() const { return count_; }
  const pf::LabelPtr& getCurLabel() const { return curLine_; }
  const pf::LabelPtr& getCurBonusLabel() const { return curBonus_; }
  const pf::LabelPtr& getNextLabel() const { return nextLine_; }
  const pf::LabelPtr& getNextBonusLabel() const { return nextBonus_; }
  const pf::NodePtr& getNextBonusFrame() const { return nextFrame_; }
  const VKButtonPtr& getPrivilegeButton() const { return button_; }

 private:
  void build();
  void swallowTouches();
  pf::NodePtr bonusFrame(const pf::LabelPtr& bonus, float x, float y);
  void refreshNextLine(const VipDataPtr& current, const VipDataPtr& next);

  std::shared_ptr<VipIconNode> badge_;
  bool badgeGrey_ = false;
  pf::LabelPtr tip_;
  std::shared_ptr<StoreExpProgressNode> progress_;
  std::shared_ptr<NumberLabelNode> count_;
  pf::LabelPtr curLine_, curBonus_, nextLine_, nextBonus_;
  pf::NodePtr curFrame_, nextFrame_;
  VKButtonPtr button_;
  bool nextLineMoved_ = false;
};

}  // namespace mj
