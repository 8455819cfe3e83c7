/*
 * Shows a spinner with a hint over an optional blocking layer and ends it on a time-out. create
 * builds the nodes once, passes the record through reset and then shows the layer; a later record
 * needs reset alone. Spinner and hint share one root node, so placing that root places both. The
 * pending time-out is held in one field, which setDelayTime replaces and hide clears.
 */
#include "ui/views/public/LoadingLayer.h"

#include "services/configs/ImageResConfig.h"
#include "services/utils/NodeHelpers.h"
#include "platform/engine/ActionInterval.h"
#include "platform/engine/Director.h"
#include "platform/render/Sprite.h"

namespace mj {

LoadingLayerPtr LoadingLayer::create(const LoadingParams& params) {
  auto layer = LayerBase::create<LoadingLayer>();
  layer->build(params);
  return layer;
}

void LoadingLayer::build(const LoadingParams& params) {
  addBlockLayer();
  auto group = pf::Node::create();
  addChild(group, 1);
  // The group has to be the root before reset runs, because setCirclePosition does nothing without
  // a root node.
  setRootNode(group);
  spinner_ = pf::Sprite::create(ImageResConfig::PUBLIC_LOAD_YUAN_PNG);
  spinner_->runAction(pf::RepeatForever::create(pf::RotateBy::create(kTurnTime, kTurnAngle)));
  group->addChild(spinner_);
  hint_ = pf::Text::create("", "", kHintFontSize);
  hint_->setTextColor(pf::Color4B(144, 240, 251, 255));
  hint_->setAnchorPoint(pf::Vec2(0.5f, 1));
  hint_->setPosition(0, -spinner_->getContentSize().height / 2 - kHintGap);
  group->addChild(hint_);
  reset(params);
  show(true, params.delayShowTime);
}

void LoadingLayer::reset(const LoadingParams& params) {
  setNeedBlock(params.needBlock);
  setEnableBackKeyToClose(params.enableBackKeyToClose);
  setEnableOutside(params.enableOutside);
  const pf::Size screen = pf::Director::getInstance().getWinSize();
  const pf::Vec2 at = params.pos.value_or(pf::Vec2(screen.width / 2, screen.height / 2));
  setCirclePosition(at.x, at.y);
  setString(params.text);
  // A record without a delay leaves an earlier time-out running, with the callback it was given
  // then.
  if (params.delayTime) setDelayTime(*params.delayTime, params.callBack);
}

void LoadingLayer::setString(const std::optional<std::string>& text) { hint_->setString(text.value_or("")); }

void LoadingLayer::setNeedBlock(bool block) {
  if (getBlockLayer()) getBlockLayer()->setVisible(block);
  NodeHelpers::setBlock(*this, block);
}

void LoadingLayer::setDelayTime(float seconds, std::function<void(LoadingLayer&)> callBack) {
  // Only the earlier time-out goes: stopping every action would also cut short the pop-in.
  if (timeOut_) stopAction(timeOut_);
  timeOut_ = NodeHelpers::performWithDelay(*this, [this, callBack = std::move(callBack)] { timeOut(callBack); },
                                           seconds);
}

void LoadingLayer::setCirclePosition(std::optional<float> x, std::optional<float> y) {
  if ((!x && !y) || !getRootNode()) return;
  const pf::Vec2 now = getRootNode()->getPosition();
  // With the root at (320, 200), a missing x and a y of 80 give (320, 80).
  getRootNode()->setPosition(x.value_or(now.x), y.value_or(now.y));
}

void LoadingLayer::hide(bool animated) {
  if (timeOut_) stopAction(timeOut_);
  timeOut_.reset();
  AlertLayerBase::hide(animated);
}

void LoadingLayer::timeOut(const std::function<void(LoadingLayer&)>& callBack) {
  if (callBack) {
    // A callback takes over the ending: the layer stays up unless the callback hides it.
    callBack(*this);
  } else {
    hide(false);
  }
}

}  // namespace mj
