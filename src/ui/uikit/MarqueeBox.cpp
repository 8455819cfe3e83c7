/*
 * Scrolls marquee messages from right to left through a clipped window. showMessage starts a timer
 * whose tick either adds the next message to a strip or shifts the strip; when no message waits
 * and the last one has left the window, it stops and empties the strip. perWidth_ is the place in
 * the strip for the next label, nextPosX_ the strip position at which the last label's right end
 * meets the window's right edge.
 */
#include "ui/uikit/MarqueeBox.h"

#include "services/ManagerRegistry.h"
#include "services/configs/ImageResConfig.h"
#include "services/models/marquee/MarqueeManager.h"
#include "ui/uikit/RichLabel.h"
#include "services/utils/AppMiddleManager.h"
#include "platform/engine/Director.h"

namespace mj {
namespace {

pf::Scheduler& scheduler() { return pf::Director::getInstance().getScheduler(); }

pf::Size sizeFrom(const pf::Table& params) {
  const auto found = params.find("size");
  if (found != params.end() && found->is_object())
    return pf::Size(found->value("width", 0.0f), found->value("height", 0.0f));
  return pf::Size(pf::Director::getInstance().getWinSize().width, 30);
}

}  // namespace

MarqueeBox::MarqueeBox(const pf::Table& params) : NodeBase(params) {
  const pf::Table p = params.is_object() ? params : pf::Table::object();
  speed_ = p.value("speed", 1.0f);
  size_ = sizeFrom(p);
  const float windowLeft = p.value("windowLeft", kWindowLeft);
  // A width of 800 with 100 left and 50 right leaves 650; the strip starts there, just past the
  // window's right edge.
  scrollWidth_ = size_.width - windowLeft - p.value("windowRight", kWindowRightMargin);
  setAnchorPoint(pf::Vec2(0, 0));
  setContentSize(size_);

  bg_ = pf::Scale9Sprite::create(ImageResConfig::HOME_ZOUMADENG_BG_PNG, pf::Rect(179, 1, 500, 1));
  bg_->setPreferredSize(size_);
  bg_->setAnchorPoint(pf::Vec2(0, 0));
  bg_->setPosition(0, 0);
  bg_->setOpacity(128);
  bg_->setVisible(false);
  addChild(bg_, 0);

  window_ = pf::ClippingRectangleNode::create(pf::Rect(0, 0, scrollWidth_, size_.height));
  window_->setPosition(windowLeft, 0);
  addChild(window_, 1);

  contentNode_ = pf::Node::create();
  contentNode_->setAnchorPoint(pf::Vec2(0, 0));
  contentNode_->setPosition(scrollWidth_, size_.height / 2 - 13);
  window_->addChild(contentNode_);
}

MarqueeBox::~MarqueeBox() = default;

void MarqueeBox::showMessage() {
  // A running timer takes up new messages itself, so a second call changes nothing.
  if (gAppMiddleMgr().app_isAppStore() || handleScroll_.isActive()) return;
  bg_->setVisible(true);
  handleScroll_ = pf::Timer::schedule(scheduler(), [this](float) { tick(); }, this, 0);
}

void MarqueeBox::stopScroll() {
  handleScroll_.cancel();
  isScrolling_ = false;
  bg_->setVisible(false);
}

// A running timer goes on, so the next tick starts with a fresh message or, if none waits, hides
// the bar.
void MarqueeBox::clearShowContent() {
  if (!contentNode_) return;
  isScrolling_ = false;
  perWidth_ = 0;
  contentNode_->removeAllChildren();
  contentNode_->setPositionX(scrollWidth_);
}

bool MarqueeBox::isShowing() const { return bg_->isVisible(); }

void MarqueeBox::onExitTransitionStart() {
  stopScroll();
  NodeBase::onExitTransitionStart();
}

void MarqueeBox::tick() {
  if (!contentNode_) {
    stopScroll();
    return;
  }
  const float x = contentNode_->getPositionX();
  if (gMgr().getMarqueeManager()->getMessageCount() > 0) {
    if (!isScrolling_) {
      isScrolling_ = true;
      addNextMessage();
    } else if (x <= nextPosX_ - kGap) {
      addNextMessage();
    } else {
      moveStrip();
    }
    return;
  }
  if (!isScrolling_) {
    stopScroll();
    resetStrip();
    return;
  }
  // The slot keeps its place on the window, so a text that comes later still enters at the edge.
  if (x <= nextPosX_) perWidth_ += speed_;
  // Here the end of the last label is kGap past the left edge. With a window of 600 and a first
  // label of 200, nextPosX_ is 400 and the limit is -200 - kGap.
  if (x <= nextPosX_ - scrollWidth_ - kGap) {
    stopScroll();
    resetStrip();
  } else {
    moveStrip();
  }
}

void MarqueeBox::addNextMessage() {
  const std::optional<std::string> message = gMgr().getMarqueeManager()->getMessage();
  if (!message) return;
  auto label = RichLabel::create({{"fontSize", kFontSize}, {"fontColor", "FFFFFF"}});
  label->setDefaultLabelType(RichLabel::DEFAULT_TYPE_DIV1);
  label->setAnchorPoint(pf::Vec2(0, 0));
  label->setPosition(perWidth_, 0);
  label->setString(*message);
  contentNode_->addChild(label);
  const float w = label->getSize().width;
  // For a first label of 200 in a window of 600 this is 600 - 0 - 200 = 400. When the strip is at
  // 400 - kGap, the next label, placed at 200 + kGap, starts exactly at 600, the right edge.
  nextPosX_ = scrollWidth_ - perWidth_ - w;
  perWidth_ += w + kGap;
}

// speed_ is a distance per tick, not per second.
void MarqueeBox::moveStrip() { contentNode_->setPositionX(contentNode_->getPositionX() - speed_); }

void MarqueeBox::resetStrip() {
  contentNode_->removeAllChildren();
  contentNode_->setPositionX(scrollWidth_);
  nextPosX_ = 0;
  perWidth_ = 0;
}

}  // namespace mj
