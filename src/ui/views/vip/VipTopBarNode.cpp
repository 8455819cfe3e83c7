/*
 * Builds the whole bar once in the constructor and afterwards only changes its texts, fill, number
 * and badge in place. Each reload works out one pair of values, the points and the target, and the
 * fill, the number and the tip all come from that pair, so they agree with one another. A tap on
 * the button is passed on to the node's target and changes nothing here.
 */
#include "ui/views/vip/VipTopBarNode.h"

#include <algorithm>

#include "services/configs/ButtonIdConfig.h"
#include "services/configs/PlistResConfig.h"
#include "services/utils/NodeHelpers.h"
#include "ui/uikit/ButtonHelper.h"
#include "ui/uikit/KitAtlas.h"
#include "ui/views/vip/VipTaskAtlas.h"
#include "platform/base/TableReader.h"

namespace mj {

namespace {

constexpr const char* kFrameImage = "res/image/vip/vip_top_bar_bg.png";
constexpr const char* kTrackImage = "image/alert/public_load_b_02.png";
constexpr const char* kFillImage = "image/public/public_load_b_01.png";
constexpr float kBadgeX = 62;
constexpr float kTextX = 128;
constexpr float kTipX = 460;
const pf::Color3B kBrown(113, 56, 21);

// Both the track and the fill come from here, with the same insets and a left-middle anchor, so
// the fill lies exactly on the track and grows to the right. The width is kept at 1 or more.
pf::Scale9SpritePtr barPart(const char* image, float width) {
  auto part = pf::Scale9Sprite::create(image);
  part->setCapInsets(pf::Rect(18, 17, 1, 1));
  part->setPreferredSize(pf::Size(std::max(width, 1.0f), VipTopBarNode::kBarHeight));
  part->setAnchorPoint(pf::Vec2(0, 0.5f));
  return part;
}

}  // namespace

VipTopBarNode::VipTopBarNode(const pf::Table& params) : NodeBase(params) {
  build(pf::TableReader::fieldOr(params, "width", 924.0f), pf::TableReader::fieldOr(params, "height", 85.0f));
}

std::string VipTopBarNode::badgeMarkup(int level) {
  return "<img src='#vip_num_" + std::to_string(level) + ".png' scale=1.12 />";
}

float VipTopBarNode::fillWidth(long long points, long long target) {
  // This check comes first, so a target of 0 with 0 points gives a full bar and never reaches the
  // division.
  if (points >= target) return kBarWidth;
  if (points <= 0 || target <= 0) return 0;
  // Half way, 500 of 1000, gives 151. A small share such as 100 of 1000 would give 30.2 and is
  // raised to 42.
  return std::max(kLeastFill, kBarWidth * static_cast<float>(points) / static_cast<float>(target));
}

void VipTopBarNode::build(float width, float height) {
  KitAtlas::addPlist(PlistResConfig::VIP_NUM_PLIST);
  KitAtlas::addPlist(kVipTaskAtlas);  // the green button's picture
  setContentSize(pf::Size(width, height));
  auto frame = pf::Scale9Sprite::create(kFrameImage);
  frame->setCapInsets(pf::Rect(20, 20, 1, 1));
  frame->setPreferredSize(pf::Size(width, height));
  frame->setAnchorPoint(pf::Vec2(0, 0));
  addChild(frame);

  badge_ = std::make_shared<VipIconNode>();
  badge_->setScale(0.7f);
  badge_->setPosition(kBadgeX, height / 2);
  addChild(badge_, 1);
  levelText_ = pf::Label::createWithSystemFont("当前等级：VIP0", "", 24);
  // Bold: the face has no bold cut, so a thin outline of the text's own colour thickens it.
  levelText_->setTextColor(pf::Color4B(kBrown.r, kBrown.g, kBrown.b, 255));
  levelText_->enableOutline(pf::Color4B(kBrown.r, kBrown.g, kBrown.b, 255), 1);
  levelText_->setAnchorPoint(pf::Vec2(0, 0.5f));
  levelText_->setPosition(kTextX, height - 22);
  addChild(levelText_, 1);

  auto track = barPart(kTrackImage, kBarWidth);
  track->setPosition(kTextX, 24);
  addChild(track, 1);
  fill_ = barPart(kFillImage, kBarWidth);
  fill_->setPosition(kTextX, 24);
  // Hidden until reloadView finds a width above 0, since barPart has made it at full width.
  fill_->setVisible(false);
  addChild(fill_, 2);
  number_ = std::make_shared<NumberLabelNode>();
  number_->updateProgressLabel(0, 0);
  number_->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
  number_->setPosition(kTextX + kBarWidth / 2, 24);
  addChild(number_, 3);

  tip_ = RichLabel::create({{"fontSize", 22}, {"fontColor", "#713815"}});
  tip_->setDefaultLabelType(RichLabel::DEFAULT_TYPE_DIV1);
  tip_->setAnchorPoint(pf::Vec2(0, 0.5f));
  tip_->setPosition(kTipX, height - 26);
  tip_->setString("距离等级提升需要0VIP积分");
  addChild(tip_, 1);
  auto spend = RichLabel::create({{"fontSize", 18}, {"fontColor", "#713815"}});
  spend->setDefaultLabelType(RichLabel::DEFAULT_TYPE_DIV1);
  spend->setAnchorPoint(pf::Vec2(0, 0.5f));
  spend->setPosition(kTipX - 8, 24);
  spend->setString(kSpendLine);
  addChild(spend, 1);

  pointsButton_ = ButtonHelper::createButtonWithType(kA3GreenButton, std::string("获取积分"));
  pointsButton_->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
  pointsButton_->setPosition(width - 90, height / 2);
  // The target is looked up at each tap, so it can be set after the bar is built. When it is not a
  // VipPointsTarget the tap does nothing.
  pointsButton_->setClickedListener([this](VKButton&, bool) {
    if (auto target = target_.as<VipPointsTarget>()) target->onGetPoints();
  });
  addChild(pointsButton_, 2);
}

void VipTopBarNode::reloadView(const VipDataPtr& current, const VipDataPtr& next) {
  if (!current) return;
  const int level = current->getLevel();
  const long long points = current->getIntegral();
  // The threshold comes from the next level's record; at the top level there is none and the
  // current record's own threshold is used.
  const long long target = next ? next->getMaxIntegral() : current->getMaxIntegral();
  // A player without VIP is given level 1's record as current and as the next level.
  const bool notVip = next && next->getLevel() == level;
  levelText_->setString(notVip ? std::string("当前等级：非VIP") : "当前等级：VIP" + std::to_string(level));
  const float width = fillWidth(points, target);
  fill_->setVisible(width > 0);
  // A width of 0 only hides the fill and leaves its old size, which the next visible reload
  // replaces.
  if (width > 0) fill_->setPreferredSize(pf::Size(width, kBarHeight));
  // Points beyond the target are cut to it, so 1200 of 1000 is handed over as 1000 of 1000.
  number_->updateProgressLabel(static_cast<long>(std::min(points, target)), static_cast<long>(target));
  badge_->setLevelIcon(badgeMarkup(level), "#" + current->getIcon());
  // Set on each reload, so the grey goes away once the player has a real level.
  NodeHelpers::setGray(*badge_, notVip);
  if (target <= points) {
    tip_->setString(kFullTip);
  } else {
    tip_->setString("距离等级提升还需要<div1 fontcolor=#ff0000>" + std::to_string(target - points) + "</div1>VIP积分");
  }
}

}  // namespace mj
