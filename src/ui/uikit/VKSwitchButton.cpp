/*
 * Builds a switch whose two tracks and thumb follow one horizontal offset, and turns touches into
 * that offset and then a value. The layout step computes the end positions once from the mask and
 * the off thumb; setOn and dragging both work between them. A touch stores its starting positions,
 * each move is applied relative to those, and the release chooses a value and lets setOn snap
 * everything into place.
 */
#include "ui/uikit/VKSwitchButton.h"

#include <algorithm>
#include <cmath>

#include "services/utils/NodeHelpers.h"
#include "ui/uikit/VKButton.h"
#include "platform/base/PlatformLog.h"
#include "platform/engine/Director.h"

namespace mj {
namespace {

// Only pixels of the mask above this alpha let the tracks show.
constexpr float kMaskAlphaThreshold = 0.1f;

// Swaps a pair of nodes. When one is absent, the visibility of the other is left alone.
void showOne(const pf::NodePtr& shown, const pf::NodePtr& hidden) {
  if (!shown || !hidden) return;  // a single node serves both values
  shown->setVisible(true);
  hidden->setVisible(false);
}

}  // namespace

VKSwitchButton::VKSwitchButton() {
  clippingNode_ = pf::ClippingNode::create();
  clippingNode_->setAlphaThreshold(kMaskAlphaThreshold);
  rootNode_ = pf::Node::create();
  frameNode_ = pf::Node::create();
  thumbNode_ = pf::Node::create();
  for (const pf::NodePtr& part : {pf::NodePtr(clippingNode_), rootNode_, frameNode_, thumbNode_})
    part->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
  addChild(clippingNode_, 0);
  clippingNode_->addChild(rootNode_);
  addChild(frameNode_, 2);
  addChild(thumbNode_, 3);

  touchListener_ = pf::EventListenerTouchOneByOne::create();
  touchListener_->setSwallowTouches(true);
  touchListener_->onTouchBegan = [this](const pf::Touch& t) { return touchBegan(t); };
  touchListener_->onTouchMoved = [this](const pf::Touch& t) { touchMoved(t); };
  touchListener_->onTouchEnded = [this](const pf::Touch& t) { touchEnded(t); };
  pf::Director::getInstance().getEventDispatcher().addEventListenerWithSceneGraphPriority(touchListener_, this);
}

// Checks the required parts in order and reports the first one absent. The nodes are stored before
// layout runs, because it reads them.
VKSwitchButtonPtr VKSwitchButton::create(const pf::NodePtr& mask, const pf::NodePtr& offNode, const pf::NodePtr& onNode,
                                         const pf::NodePtr& offThumbNode, const pf::NodePtr& onThumbNode,
                                         const pf::NodePtr& offFrameNode, const pf::NodePtr& onFrameNode) {
  const char* missing = !mask ? "markNode" : !offNode ? "offNode" : !onNode ? "onNode" : nullptr;
  if (missing) {
    pf::platformLog(pf::LogLevel::Info, std::string("Warning: VKSwitchButton create failed. ") + missing + " == nil");
    return nullptr;
  }
  auto button = std::make_shared<VKSwitchButton>();
  button->offNode_ = offNode;
  button->onNode_ = onNode;
  button->offThumbNode_ = offThumbNode;
  button->onThumbNode_ = onThumbNode;
  button->offFrameNode_ = offFrameNode;
  button->onFrameNode_ = onFrameNode;
  button->layout(mask);
  return button;
}

void VKSwitchButton::layout(const pf::NodePtr& mask) {
  const pf::Size s = mask->getContentSize();
  // The off thumb alone sets the thumb size; without it the width is 0 and the travel spans the
  // whole mask.
  const pf::Size t = offThumbNode_ ? offThumbNode_->getContentSize() : pf::Size();
  setContentSize(s);
  clippingNode_->setContentSize(s);
  clippingNode_->setPosition(s.width / 2, s.height / 2);
  mask->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
  mask->setPosition(s.width / 2, s.height / 2);
  clippingNode_->setStencil(mask);

  // These are centre positions. A mask 100 wide with a thumb 40 wide gives 20 and 80, a travel of
  // 60. The thumb must not be wider than the mask, since std::clamp needs its lower bound not
  // above its upper one.
  minNodeX_ = minThumbNodeX_ = t.width / 2;
  maxNodeX_ = maxThumbNodeX_ = s.width - t.width / 2;

  // With the same 100 and 40 the holder is 160 wide. Centred at 20 it spans -60 to 100, so the off
  // track's right edge meets the mask's right edge; centred at 80 it spans 0 to 160, so the on
  // track's left edge meets the mask's left edge.
  const pf::Size holder(2 * s.width - t.width, s.height);
  rootNode_->setContentSize(holder);
  rootNode_->setPosition(minNodeX_, s.height / 2);
  offNode_->setAnchorPoint(pf::Vec2(1, 0.5f));
  offNode_->setPosition(holder.width, holder.height / 2);
  rootNode_->addChild(offNode_, 1);
  onNode_->setAnchorPoint(pf::Vec2(0, 0.5f));
  onNode_->setPosition(0, holder.height / 2);
  rootNode_->addChild(onNode_, 0);

  thumbNode_->setContentSize(t);
  thumbNode_->setPosition(minThumbNodeX_, s.height / 2);
  for (const pf::NodePtr& thumb : {offThumbNode_, onThumbNode_}) {
    if (!thumb) continue;
    thumb->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
    thumb->setPosition(t.width / 2, t.height / 2);
    thumbNode_->addChild(thumb);
  }
  frameNode_->setPosition(s.width / 2, s.height / 2);
  for (const pf::NodePtr& frame : {offFrameNode_, onFrameNode_})
    if (frame) frameNode_->addChild(frame);
  // Also settles which thumb, frame and track are in front at the start.
  setOn(false);
}

void VKSwitchButton::setOn(bool on) {
  on_ = on;
  rootNode_->setPositionX(on ? maxNodeX_ : minNodeX_);
  thumbNode_->setPositionX(on ? maxThumbNodeX_ : minThumbNodeX_);
  // Tracks as wide as the mask overlap by the thumb's width, so the current value's track is
  // raised above the other.
  if (onNode_ && offNode_) {
    onNode_->setLocalZOrder(on ? 1 : 0);
    offNode_->setLocalZOrder(on ? 0 : 1);
  }
  if (on) {
    showOne(onThumbNode_, offThumbNode_);
    showOne(onFrameNode_, offFrameNode_);
  } else {
    showOne(offThumbNode_, onThumbNode_);
    showOne(offFrameNode_, onFrameNode_);
  }
}

void VKSwitchButton::playButtonEffect() const { VKButton::playButtonEffect(); }

bool VKSwitchButton::touchBegan(const pf::Touch& touch) {
  const pf::Vec2 p = touch.getLocation();
  if (!NodeHelpers::isRealVisible(*this) || !NodeHelpers::containsWorldPoint(*this, p)) return false;
  beginPos_ = movePos_ = p;
  isMove_ = false;
  // Kept for the whole touch: moves are measured from here, not from the last position.
  nodeX_ = rootNode_->getPositionX();
  thumbNodeX_ = thumbNode_->getPositionX();
  return true;
}

// Compares with the previous point, so callers must update movePos_ only afterwards. A purely
// vertical step keeps the last direction.
void VKSwitchButton::track(const pf::Vec2& q) {
  if (q.x > movePos_.x) direction_ = 1;
  else if (q.x < movePos_.x) direction_ = -1;
  // Once set, it lasts for the touch, so a drag that returns to its start is still a drag. A shift
  // of exactly 3 is still a tap.
  if (!isMove_ && std::fabs(q.x - beginPos_.x) > kDragDistance) isMove_ = true;
}

void VKSwitchButton::touchMoved(const pf::Touch& touch) {
  const pf::Vec2 q = touch.getLocation();
  track(q);
  const float dx = q.x - beginPos_.x;
  // Starting at 20 with limits 20 and 80, a shift of 75 gives 95 and is held at 80.
  rootNode_->setPositionX(std::clamp(nodeX_ + dx, minNodeX_, maxNodeX_));
  thumbNode_->setPositionX(std::clamp(thumbNodeX_ + dx, minThumbNodeX_, maxThumbNodeX_));
  movePos_ = q;
}

void VKSwitchButton::touchEnded(const pf::Touch& touch) {
  auto keep = shared_from_this();  // the listener may remove the switch
  // The release point may differ from the last move, so it counts for direction too.
  track(touch.getLocation());
  const bool value = isMove_ ? direction_ > 0 : !on_;
  // Compared with on_ before setOn overwrites it. setOn runs even without a change, to bring a
  // partly dragged switch back to its end.
  const bool changed = value != on_;
  setOn(value);
  playButtonEffect();
  if (changed && callback_) callback_(*this);
}

}  // namespace mj
