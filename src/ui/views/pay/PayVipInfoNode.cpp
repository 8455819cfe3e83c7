/*
 * Draws a VIP badge on its plate beside a points line and a progress bar, and animates the badge
 * with a glow and a turn to a new level. The constructor shows the old level; playAddExpAnim hands
 * the goods to the bar, and playActionParent starts a repeating timer whose ticks are counted
 * until the glow ends itself. The front badge and the plate are shared state: a rebuild replaces
 * them, the turn swaps the badge, and the ticks of the plain glow squash both.
 */
#include "ui/views/pay/PayVipInfoNode.h"

#include <cmath>
#include <cstdio>

#include "platform/engine/ActionInstant.h"
#include "platform/engine/ActionInterval.h"
#include "platform/engine/Animation.h"
#include "platform/files/FileUtils.h"
#include "platform/render/SpriteFrameCache.h"
#include "services/ManagerRegistry.h"
#include "services/configs/PlistResConfig.h"
#include "services/models/vip/VipManager.h"
#include "services/utils/NodeHelpers.h"
#include "ui/uikit/extensions/CompatDisplay.h"
#include "ui/uikit/KitAtlas.h"
#include "ui/views/public/VipIconNode.h"

namespace mj {
namespace {

constexpr float kBadgeScale = 0.7f;
constexpr float kGlowTick = 0.1f;
// The count starts at 1 and rises before it is compared, so 5 is reached on the fourth tick, about
// 0.4 s after the start.
constexpr int kGlowVisibleAt = 5;

std::string levelMarkup(int level) {
  return "<img src='#vip_num_" + std::to_string(level) + ".png' scale=1.12 />";
}

std::string glowFrame(int index) {
  char name[32];
  // The index is padded to two digits: 1 gives vip_glow_01.png and 11 gives vip_glow_11.png.
  std::snprintf(name, sizeof(name), "vip_glow_%02d.png", index);
  return name;
}

}  // namespace

long long PayVipInfoNode::pointsForPrice(double yuan) {
  // A price of zero or less counts as one yuan, so a node without goods announces 10 points. A
  // price of 12.34 gives 123.4, rounded to 123.
  if (yuan <= 0) yuan = 1;
  return std::llround(yuan * 10);
}

PayVipInfoNode::PayVipInfoNode(std::shared_ptr<const GoodsData> goods, int payState)
    : goods_(std::move(goods)), payState_(payState) {
  KitAtlas::addPlist(kBadgeAtlas);
  setContentSize(pf::Size(kWidth, kHeight));
  const long long points = pointsForPrice(goods_ ? goods_->getPrice() : 0);
  pointsLine_ = RichLabel::create(pf::Table{{"fontSize", 23}, {"fontColor", "7a4a1e"}});
  pointsLine_->setString("全额购买成功后赠送<div fontColor='cc0e00'>" + std::to_string(points) + "VIP</div>积分");
  pointsLine_->setAnchorPoint(pf::Vec2(0, 0.5f));
  pointsLine_->setPosition(90, kHeight - 22);
  addChild(pointsLine_);
  progress_ = std::make_shared<VipExpProgressNode>(pf::Table{{"width", kBarWidth}, {"payState", payState_}});
  progress_->setPosition(90, 14);
  addChild(progress_);
  iconNode_ = pf::Node::create();
  iconNode_->setPosition(12, kHeight / 2);  // clear of the bar's caption
  addChild(iconNode_, 1);
  // This comes after iconNode_ is created, because it clears and refills that node.
  updateVipIcon(false);
}

void PayVipInfoNode::playAddExpAnim() { progress_->setGoodsAddExp(goods_); }

std::shared_ptr<VipIconNode> PayVipInfoNode::makeBadge(int level, const std::string& icon, bool grey) {
  auto badge = std::make_shared<VipIconNode>();
  // Without an icon name the level picks the frame: level 3 gives #vip_icon_3.png.
  badge->setLevelIcon(levelMarkup(level), icon.empty() ? "#vip_icon_" + std::to_string(level) + ".png" : "#" + icon);
  badge->setScale(kBadgeScale);
  if (grey) NodeHelpers::setGray(*badge, true);
  return badge;
}

// The crown and plate names of the VIP records are frames of the VIP atlas.
void PayVipInfoNode::updateVipIcon(bool levelUp) {
  KitAtlas::addPlist(kDigitAtlas);
  KitAtlas::addPlist(PlistResConfig::VIP_PLIST);
  auto vip = gMgr().getVipManager();
  const int oldLevel = vip->getOldLevel().value_or(0);
  // An old level of 3 is shown as 3 in colour; a missing or zero one is shown as 1, with badge and
  // plate in grey.
  const int shownLevel = oldLevel > 0 ? oldLevel : 1;
  const VipDataPtr record = vip->getVipDataByLevel(shownLevel);
  iconNode_->removeAllChildren();
  // The new record may have no plate, so the old pointer is dropped first; the turn and the glow
  // both test floor_ for null.
  floor_ = nullptr;
  if (record && !record->getFloor().empty()) {
    floor_ = std::dynamic_pointer_cast<pf::Sprite>(CompatDisplay::newSprite("#" + record->getFloor()));
    if (floor_) {
      floor_->setScale(kBadgeScale);
      if (oldLevel <= 0) NodeHelpers::setGray(*floor_, true);
      iconNode_->addChild(floor_);
    }
  }
  vipIcon_ = makeBadge(shownLevel, record ? record->getIcon() : std::string(), oldLevel <= 0);
  // The badge sits at depth 1, above the plate at 0 and below the glow at 2.
  iconNode_->addChild(vipIcon_, 1);
  if (levelUp) flipBadge();
}

// The old badge turns away after 1 s; the new one, with the plate, turns in from behind.
void PayVipInfoNode::flipBadge() {
  auto vip = gMgr().getVipManager();
  const VipDataPtr current = vip->getCurrentVipData();
  const int level = current ? current->getLevel() : 0;
  auto next = makeBadge(level, current ? current->getIcon() : std::string(), false);
  next->setVisible(false);
  iconNode_->addChild(next, 1);
  auto old = vipIcon_;
  // vipIcon_ names the new badge from here on, although it stays hidden until the old one has
  // turned away.
  vipIcon_ = next;
  // A turn about the vertical axis drawn as the width shrinking to its cosine.
  old->runAction(pf::Sequence::create({pf::DelayTime::create(1), pf::ScaleTo::create(0.3f, kBadgeScale * 0.5f, kBadgeScale),
                                       pf::CallFunc::create([old, next] {
                                         // This runs at 1.3 s, when the old badge has shrunk to
                                         // half its width. The new one has been turning since 1 s
                                         // and is then at -0.7 * (1 - 0.3 / 0.45), about a third
                                         // of full width and still mirrored; it passes zero at
                                         // 1.45 s and is full at 1.9 s.
                                         next->setVisible(true);
                                         old->removeFromParent();
                                       })}));
  // A function and not one shared action, so that badge and plate each run a sequence of their own
  // with equal timing.
  auto turnIn = [] {
    return pf::Sequence::create({pf::DelayTime::create(1), pf::ScaleTo::create(0, -kBadgeScale, kBadgeScale),
                                 pf::ScaleTo::create(0.45f, 0, kBadgeScale), pf::ScaleTo::create(0.45f, kBadgeScale)});
  };
  next->runAction(turnIn());
  if (floor_) {
    const std::string plate = current ? current->getFloor() : std::string();
    auto floor = floor_;
    floor_->runAction(pf::Sequence::create({turnIn(), pf::CallFunc::create([floor, plate] {
                                              // At the end of the turn the plate loses its grey
                                              // and takes the new level's image; if the record
                                              // names none, the old image stays.
                                              NodeHelpers::setGray(*floor, false);
                                              if (plate.empty()) return;
                                              auto image = std::dynamic_pointer_cast<pf::Sprite>(CompatDisplay::newSprite("#" + plate));
                                              if (image) floor->setSpriteFrame(image->getSpriteFrame());
                                            })}));
  }
}

void PayVipInfoNode::playActionParent() {
  // Without the glow's atlas nothing changes at all, and a pending level rise stays set in the VIP
  // manager for a later call.
  if (!pf::FileUtils::getInstance().isFileExist(kGlowAtlas)) return;
  KitAtlas::addPlist(kGlowAtlas);
  // Ends a glow still running, so that two timers or two glow sprites never overlap.
  stopGlow();
  auto vip = gMgr().getVipManager();
  const bool levelUp = vip->getCanLevelUp();
  if (levelUp) {
    updateVipIcon(true);
    // Cleared once the turn has started, so the next call plays the plain glow.
    vip->setCanLevelUp(false);
  }
  glow_ = std::dynamic_pointer_cast<pf::Sprite>(CompatDisplay::newSprite("#" + glowFrame(1)));
  if (!glow_) return;
  // Invisible at first; glowTick reveals it when the count reaches kGlowVisibleAt.
  glow_->setOpacity(0);
  iconNode_->addChild(glow_, 2);
  glowCount_ = 1;
  if (levelUp) {
    // Squashing is off here because setting the scale on each tick would disturb the scale actions
    // of the turn. The count reaches 25 after 24 ticks, about 2.4 s, which outlasts the turn's 1.9
    // s.
    glowTimer_ = scheduleTimer([this](float) { glowTick(25, false, 1, 11); }, kGlowTick);
  } else {
    glowTimer_ = scheduleTimer([this](float) { glowTick(22, true, 6, 6); }, kGlowTick);
  }
}

void PayVipInfoNode::glowTick(int endCount, bool squash, int firstFrame, int lastFrame) {
  ++glowCount_;
  if (squash) {
    // Odd counts press the height to 0.7 * 0.9 = 0.63 and even ones restore 0.7. The squashing
    // glow ends at 22, an even count, so its last tick leaves badge and plate at full height; keep
    // that end even.
    const float scaleY = glowCount_ % 2 == 1 ? 0.9f : 1.0f;
    if (vipIcon_) vipIcon_->setScaleY(kBadgeScale * scaleY);
    if (floor_) floor_->setScaleY(kBadgeScale * scaleY);
  }
  // The test for equality makes this run once per glow. Frames that are not found are left out,
  // and with none at all the sprite keeps its first image.
  if (glowCount_ == kGlowVisibleAt) {
    std::vector<pf::SpriteFramePtr> frames;
    for (int index = firstFrame; index <= lastFrame; ++index) {
      if (auto frame = pf::SpriteFrameCache::getInstance().getSpriteFrameByName(glowFrame(index))) frames.push_back(frame);
    }
    glow_->setOpacity(255);
    if (!frames.empty()) {
      glow_->runAction(pf::RepeatForever::create(pf::Animate::create(pf::Animation::create(frames, kGlowTick))));
    }
  }
  // Comes last, because stopGlow clears glow_, which the lines above use.
  if (glowCount_ >= endCount) stopGlow();
}

void PayVipInfoNode::stopGlow() {
  // The timer is cancelled before glow_ is cleared, so no tick meets a null sprite. Calling this
  // with no glow running does no harm.
  glowTimer_.cancel();
  if (!glow_) return;
  glow_->stopAllActions();
  glow_->removeFromParent();
  glow_ = nullptr;
}

}  // namespace mj
