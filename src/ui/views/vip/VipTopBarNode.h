#pragma once
#include <memory>
#include <string>

#include "services/models/vip/VipData.h"
#include "ui/uikit/NodeBase.h"
#include "ui/uikit/NumberLabelNode.h"
#include "ui/uikit/RichLabel.h"
#include "ui/uikit/VKButton.h"
#include "ui/views/public/VipIconNode.h"
#include "platform/render/Label.h"
#include "platform/render/Scale9Sprite.h"

namespace mj {

// What the top bar asks of its target: the player wants to earn VIP points.
class VipPointsTarget : public virtual ViewTarget {
 public:
  virtual void onGetPoints() = 0;
};

// The VIP window's top bar: the badge and level, the points bar over the next level's threshold and
// the tip of how many points the next level still needs.
class VipTopBarNode : public NodeBase {
 public:
  static constexpr float kBarWidth = 302;
  static constexpr float kBarHeight = 36;
  static constexpr float kLeastFill = 42;  // a fill narrower than its rounded ends looks broken
  static constexpr const char* kFullTip = "您的VIP已达到满级";
  static constexpr const char* kSpendLine =
      "（游戏中每消费<div1 fontcolor=#277400>1元</div1>即赠送<div1 fontcolor=#277400>10VIP积分</div1>）";

  // Parameters: width, height.
  explicit VipTopBarNode(const pf::Table& params = pf::Table::object());

  // Nothing happens without a current record; `next` is the record of the level above, none at the top.
  void reloadView(const VipDataPtr& current, const VipDataPtr& next);
  // The fill's width for the points over the target.
  static float fillWidth(long long points, long long target);
  static std::string badgeMarkup(int level);

  const RichLabelPtr& getTip() const { return tip_; }
  const pf::LabelPtr& getLevelText() const { return levelText_; }
  const pf::Scale9SpritePtr& getFill() const { return fill_; }
  const std::shared_ptr<NumberLabelNode>& getNumber() const { return number_; }
  const std::shared_ptr<VipIconNode>& getBadge() const { return badge_; }
  const VKButtonPtr& getPointsButton() const { return pointsButton_; }

 private:
  void build(float width, float height);

  RichLabelPtr tip_;
  pf::LabelPtr levelText_;
  pf::Scale9SpritePtr fill_;
  std::shared_ptr<NumberLabelNode> number_;
  std::shared_ptr<VipIconNode> badge_;
  VKButtonPtr pointsButton_;
};

}  // namespace mj
