/*
 * Builds the background of one hall button from a HallData and lets its owner switch the flag, the
 * online count and the pulse afterwards. The constructor fixes the size and creates both labels,
 * so the later setters always find a label to work on. The pulse has no field of its own:
 * starting, stopping and querying it meet only through the action tag.
 */
#include "app/views/home/HomeMjHallNode.h"

#include <string>

#include "app/ManagerRegistry.h"
#include "app/configs/UmengConfig.h"
#include "app/utils/OnlineParamManager.h"
#include "platform/engine/ActionInterval.h"
#include "platform/render/LayerColor.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteFrameCache.h"

namespace mj {

namespace {

constexpr pf::Color4B kPlateColor{176, 64, 38, 255};
constexpr float kHotScale = 1.05f;
constexpr float kHotBeat = 0.4f;

}  // namespace

HomeMjHallNode::HomeMjHallNode(const HallData& hall, bool bigBg) : hallId_(hall.getId()), big_(bigBg) {
  const float width = big_ ? kBigWidth : kWidth;
  const float height = big_ ? kBigHeight : kHeight;
  setContentSize(pf::Size(width, height));
  setAnchorPoint(pf::Vec2(0.5f, 0.5f));
  // The cache is asked before a sprite is made, so a hall whose frame is not loaded gets the plate
  // instead. Its name sits 8 above the centre, at y 128 on the large button (240 / 2 + 8).
  if (pf::SpriteFrameCache::getInstance().getSpriteFrameByName(hall.getBtnBg())) {
    auto picture = pf::Sprite::createWithSpriteFrameName(hall.getBtnBg());
    picture->setPosition(width / 2, height / 2);
    addChild(picture);
  } else {
    addChild(pf::LayerColor::create(kPlateColor, width, height));
    auto name = pf::Label::createWithSystemFont(hall.getName(), "", big_ ? 56 : 40);
    name->enableOutline(pf::Color4B(0, 0, 0, 255), 2);
    name->setPosition(width / 2, height / 2 + 8);
    addChild(name);
  }
  zcwFlag_ = pf::Label::createWithSystemFont("常玩", "", 22);
  zcwFlag_->setTextColor(pf::Color4B(255, 236, 80, 255));
  zcwFlag_->setPosition(34, height - 18);
  // The flag exists from the start but hidden, so showing it later only flips its visibility.
  zcwFlag_->setVisible(false);
  addChild(zcwFlag_);
  onlineLabel_ = pf::Label::createWithSystemFont("", "", 20);
  onlineLabel_->setPosition(width / 2, 16);
  addChild(onlineLabel_);
}

void HomeMjHallNode::showZCWFlag() { zcwFlag_->setVisible(true); }
void HomeMjHallNode::hideZCWFlag() { zcwFlag_->setVisible(false); }
bool HomeMjHallNode::isZCWFlagShown() const { return zcwFlag_->isVisible(); }

void HomeMjHallNode::setOnlinePlayerCount(int count) {
  auto params = gMgr().getOnlineParamManager();
  // With no parameter manager the review switch counts as off and the count stays visible.
  const bool storeReview = params && params->getBoolValueWithVersionCode(kConfigShenHeOpen);
  onlineLabel_->setVisible(!storeReview);
  onlineLabel_->setString(big_ ? std::to_string(count) + "人在线" : std::to_string(count));
}

void HomeMjHallNode::playHotHallAnim() {
  // One beat grows to 1.05 and returns to 1, 0.4 s each way, so the pulse repeats every 0.8 s.
  auto beat = pf::Sequence::create({pf::ScaleTo::create(kHotBeat, kHotScale), pf::ScaleTo::create(kHotBeat, 1)});
  auto forever = pf::RepeatForever::create(beat);
  forever->setTag(kHotAnimTag);
  runAction(forever);
}

void HomeMjHallNode::stopHotHallAnim() {
  stopActionByTag(kHotAnimTag);
  // An action stopped in mid-beat leaves the scale wherever it was, up to 1.05, so the normal size
  // is put back by hand.
  setScale(1);
}

bool HomeMjHallNode::isPlayingHotHallAnim() const { return getActionByTag(kHotAnimTag) != nullptr; }

}  // namespace mj
