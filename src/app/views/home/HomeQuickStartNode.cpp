/*
 * Shows which hall the quick-start button leads to, as text at first and as a picture once a title
 * frame is found. The first successful setHallTitle puts a sprite in the label's place and hides
 * the label for good. From then on setHallId changes only the stored id, and the picture changes
 * only through setHallTitle.
 */
#include "app/views/home/HomeQuickStartNode.h"

#include "app/ManagerRegistry.h"
#include "app/models/hall/HallManager.h"
#include "platform/render/LayerColor.h"
#include "platform/render/SpriteFrameCache.h"

namespace mj {

namespace {

constexpr pf::Color4B kPlateColor{226, 140, 24, 255};

}  // namespace

HomeQuickStartNode::HomeQuickStartNode() {
  setContentSize(pf::Size(kWidth, kHeight));
  setAnchorPoint(pf::Vec2(0.5f, 0.5f));
  addChild(pf::LayerColor::create(kPlateColor, kWidth, kHeight));
  auto title = pf::Label::createWithSystemFont("快速开始", "", 56);
  title->enableOutline(pf::Color4B(0, 0, 0, 255), 3);
  title->setPosition(kWidth / 2, kHeight / 2 + 24);
  addChild(title);
  hallNameLabel_ = pf::Label::createWithSystemFont("", "", 30);
  hallNameLabel_->setPosition(kWidth / 2, kHeight / 2 - 50);
  addChild(hallNameLabel_);
}

void HomeQuickStartNode::setHallId(int hallId) {
  hallId_ = hallId;
  const HallData* hall = gMgr().getHallManager()->getHallWithId(hallId);
  // An id without a hall empties the text, so the previous hall's name does not linger.
  if (!titleSprite_) hallNameLabel_->setString(hall ? hall->getName() : "");
}

void HomeQuickStartNode::setHallTitle(const std::string& frameName) {
  auto frame = pf::SpriteFrameCache::getInstance().getSpriteFrameByName(frameName);
  // Leaving before the assignment keeps hallTitle_ equal to the frame on screen.
  if (!frame) return;
  hallTitle_ = frameName;
  if (!titleSprite_) {
    titleSprite_ = pf::Sprite::createWithSpriteFrame(frame);
    titleSprite_->setPosition(kWidth / 2, kHeight / 2 - 50);
    addChild(titleSprite_);
    hallNameLabel_->setVisible(false);
  } else {
    titleSprite_->setSpriteFrame(frame);
  }
}

}  // namespace mj
