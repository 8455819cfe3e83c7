/*
 * Places the picture and a row of clouds, then moves the clouds by a repeating action started on
 * first entry. trackedX_ holds where each cloud will be when its current move ends, and wrapping
 * is decided from it rather than from the sprite.
 */
#include "ui/views/chooseMjMode/ChooseMjModeBackgroundLayer.h"

#include "platform/engine/ActionInterval.h"
#include "platform/engine/ActionInstant.h"
#include "platform/engine/Director.h"

namespace mj {

namespace {
// Each cloud starts where the one before it ends, overlapping it by this much.
constexpr std::array<float, 4> kOverlaps = {0, 150, 20, 20};
constexpr float kFirstX = -200;
}  // namespace

ChooseMjModeBackgroundLayer::ChooseMjModeBackgroundLayer(const pf::Table& params) : LayerBase(params) {
  const pf::Size visible = pf::Director::getInstance().getVisibleSize();
  const std::string image = params.is_object() ? params.value("bgImage", std::string(kDefaultImage)) : kDefaultImage;
  auto background = pf::Sprite::create(image);
  background->setPosition(visible.width / 2, visible.height / 2);
  addChild(background);
  float x = kFirstX;
  for (std::size_t i = 0; i < clouds_.size(); ++i) {
    auto cloud = pf::Sprite::create("#anims_cloud_0" + std::to_string(i + 1) + ".png");
    cloud->setAnchorPoint(pf::Vec2(0, 1));
    // Needs the previous cloud already stored in clouds_. At width 400, the second starts at -200
    // + 400 - 150 = 50.
    if (i > 0) x += clouds_[i - 1]->getContentSize().width - kOverlaps[i];
    cloud->setPosition(x, visible.height);
    trackedX_[i] = x;
    addChild(cloud, static_cast<int>(i) + 2);
    clouds_[i] = cloud;
  }
}

void ChooseMjModeBackgroundLayer::onEnter() {
  LayerBase::onEnter();
  // Entering again must not add a second endless action, which would double the drift.
  if (drifting_) return;
  drifting_ = true;
  auto step = pf::Sequence::create({pf::CallFunc::create([this] { drift(); }), pf::DelayTime::create(kDriftTime)});
  runAction(pf::RepeatForever::create(step));
}

void ChooseMjModeBackgroundLayer::drift() {
  const pf::Size visible = pf::Director::getInstance().getVisibleSize();
  std::uniform_int_distribution<int> drift(kMinDrift, kMaxDrift);
  std::uniform_int_distribution<int> rise(0, kMaxRise);
  for (std::size_t i = 0; i < clouds_.size(); ++i) {
    // Tested before moving, so a cloud passing its limit wraps on the next step.
    if (trackedX_[i] <= kLimits[i]) {
      // A leftover move would go on shifting the cloud after it is repositioned.
      clouds_[i]->stopAllActions();
      trackedX_[i] = visible.width;
      clouds_[i]->setPosition(visible.width, visible.height + static_cast<float>(rise(random_)));
    }
    const int d = drift(random_);
    trackedX_[i] -= static_cast<float>(d);
    clouds_[i]->runAction(pf::MoveBy::create(kDriftTime, pf::Vec2(static_cast<float>(-d), 0)));
  }
}

}  // namespace mj
