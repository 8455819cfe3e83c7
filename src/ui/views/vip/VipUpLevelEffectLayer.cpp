/*
 * Plays a timed change from one level badge to another and then records that it was shown. Both
 * levels are read once when the layer is laid out, and the rest runs on actions: the badge's
 * sequence calls turn at its smallest point, and the layer's own sequence calls finish at the end.
 * Nothing outside has to drive it after create returns.
 */
#include "ui/views/vip/VipUpLevelEffectLayer.h"

#include "services/ManagerRegistry.h"
#include "services/configs/PlatformConfig.h"
#include "services/configs/PlistResConfig.h"
#include "services/models/vip/VipManager.h"
#include "services/utils/AudioManager.h"
#include "ui/uikit/extensions/CompatDisplay.h"
#include "ui/uikit/KitAtlas.h"
#include "ui/views/vip/VipTopBarNode.h"
#include "platform/engine/ActionInstant.h"
#include "platform/engine/ActionInterval.h"
#include "platform/engine/Director.h"

namespace mj {

namespace {

// A missing, zero or negative level counts as 1, so there is a badge to show on both sides of the
// change.
int shownLevel(std::optional<int> level) { return level.value_or(0) > 0 ? *level : 1; }

}  // namespace

std::shared_ptr<VipUpLevelEffectLayer> VipUpLevelEffectLayer::create() {
  auto layer = LayerBase::create<VipUpLevelEffectLayer>();
  layer->initLayout();
  return layer;
}

VipUpLevelEffectLayer::VipUpLevelEffectLayer() { setEnableOutside(false); }

void VipUpLevelEffectLayer::initLayout() {
  KitAtlas::addPlist(PlistResConfig::VIP_PLIST);
  KitAtlas::addPlist(PlistResConfig::VIP_NUM_PLIST);
  // Clear but swallowing: the effect is watched, not tapped away.
  addBlockLayer(ConfigColor{0, 0, 0, 0});
  auto vip = gMgr().getVipManager();
  oldLevel_ = shownLevel(vip->getOldLevel());
  newLevel_ = shownLevel(vip->getCurrentVipLevel());
  const pf::Size screen = pf::Director::getInstance().getVisibleSize();
  const pf::Vec2 centre(screen.width / 2, screen.height / 2);

  badge_ = std::make_shared<VipIconNode>();
  badge_->setPosition(centre);
  addChild(badge_, 22);
  showBadge(oldLevel_);
  particles_ = std::make_shared<pf::Node>();
  particles_->setPosition(centre);
  particles_->setVisible(false);
  // If the particle file gives no system, the node stays empty but still exists, so turn and
  // finish can use it without a check.
  if (auto sparks = pf::ParticleSystem::create(PlistResConfig::VIP_UP_PLIST)) particles_->addChild(sparks);
  addChild(particles_, 21);
  rays_ = std::make_shared<pf::Node>();
  rays_->setPosition(centre);
  rays_->setScale(0.5f);
  rays_->setVisible(false);
  for (int i = 0; i < kRayCount; ++i) {
    auto ray = CompatDisplay::newSprite("#vip_grow.png");
    ray->setAnchorPoint(pf::Vec2(1, 0));
    ray->setScale(0.5f);
    // Twelve rays at steps of 30 degrees fill the circle of 360; each one turns about its bottom
    // right corner, which lies at the centre.
    ray->setRotation(30.0f * i);
    rays_->addChild(ray);
  }
  addChild(rays_, 20);
  gAudioMgr().playEffect("sound/vip_levelup." + kAudioFileSuffix);

  rays_->runAction(pf::RotateBy::create(5, 120));
  // The rays become visible in turn at 0.45 s, stay at half size until 0.6 s and reach full size
  // at 0.9 s.
  rays_->runAction(pf::Sequence::create({pf::DelayTime::create(kRaysGrowStart), pf::ScaleTo::create(kRaysGrowEnd - kRaysGrowStart, 1)}));
  // The times are points on one clock, so each step lasts the difference: wait 0.15 s, shrink for
  // 0.3 s, swap the badge at 0.45 s, grow for 0.3 s until 0.75 s.
  badge_->runAction(pf::Sequence::create({pf::DelayTime::create(kShrinkStart),
                                          pf::ScaleTo::create(kTurnTime - kShrinkStart, 0.05f),
                                          pf::CallFunc::create([this] { turn(); }),
                                          pf::ScaleTo::create(kGrowEnd - kTurnTime, 1)}));
  runAction(pf::Sequence::create({pf::DelayTime::create(kEndTime), pf::CallFunc::create([this] { finish(); })}));
}

void VipUpLevelEffectLayer::showBadge(int level) {
  const VipDataPtr record = gMgr().getVipManager()->getVipDataByLevel(level);
  badge_->setLevelIcon(VipTopBarNode::badgeMarkup(level), record ? "#" + record->getIcon() : std::string());
}

void VipUpLevelEffectLayer::turn() {
  showBadge(newLevel_);
  rays_->setVisible(true);
  particles_->setVisible(true);
}

void VipUpLevelEffectLayer::finish() {
  // A layer that is already closing must not go on to record the new level.
  if (getHiding()) return;
  badge_->removeFromParent();
  rays_->removeFromParent();
  particles_->removeFromParent();
  // Only an effect that has shown to its end moves the old level.
  gMgr().getVipManager()->setOldLevel(newLevel_);
  close();
}

}  // namespace mj
