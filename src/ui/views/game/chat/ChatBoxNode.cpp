/*
 * Stacks chat messages, one rich label each, inside a clipping rectangle that shows either the
 * bottom 42 points or the full 134. addMsg turns a record into markup through lineText, adds the
 * label and has layout place the whole stack again from the bottom up. Touches move no label: a
 * press in the band widens the clip through setExpanded, and release or cancel narrows it again.
 */
#include "ui/views/game/chat/ChatBoxNode.h"

#include "services/configs/PlistResConfig.h"
#include "services/utils/NodeHelpers.h"
#include "ui/uikit/extensions/CompatDisplay.h"
#include "ui/uikit/KitAtlas.h"
#include "ui/uikit/RichLabel.h"
#include "platform/engine/Director.h"

namespace mj {

ChatBoxNodePtr ChatBoxNode::create() { return NodeBase::create<ChatBoxNode>(); }

ChatBoxNode::ChatBoxNode() {
  KitAtlas::addPlist(PlistResConfig::TABLE_PUBLIC_PLIST);
  KitAtlas::addPlist(kAtlas);
  clip_ = pf::ClippingRectangleNode::create(getSmallClipRect());
  addChild(clip_);
  // The background has the full height from the start; the clip cuts it to the band, so expanding
  // needs no resize here.
  clip_->addChild(CompatDisplay::newScale9Sprite(std::string("#") + kBackground, pf::Vec2(kWidth / 2, kHeight / 2),
                                                 getBigSize(), pf::Rect(10, 10, 10, 10)));
  setContentSize(pf::Size(kWidth, kSmallHeight));
  addTouchListener();
}

void ChatBoxNode::addTouchListener() {
  if (touchListener_) return;
  touchListener_ = pf::EventListenerTouchOneByOne::create();
  // Touches are not swallowed, so holding the strip does not keep them from listeners below it.
  touchListener_->setSwallowTouches(false);
  touchListener_->onTouchBegan = [this](const pf::Touch& touch) { return touchBegan(touch); };
  touchListener_->onTouchEnded = [this](const pf::Touch&) { setExpanded(false); };
  touchListener_->onTouchCancelled = [this](const pf::Touch&) { setExpanded(false); };
  pf::Director::getInstance().getEventDispatcher().addEventListenerWithSceneGraphPriority(touchListener_, this);
}

bool ChatBoxNode::touchBegan(const pf::Touch& touch) {
  // The count is of labels, one per message, however many lines each wraps to.
  if (!NodeHelpers::isRealVisible(*this) || labels_.size() <= 2) return false;
  const pf::Vec2 at = convertToNodeSpace(touch.getLocation());
  if (!getSmallClipRect().containsPoint(at)) return false;
  setExpanded(true);
  return true;
}

std::string ChatBoxNode::lineText(const std::string& nickname, const std::string& text) {
  return "<div fontcolor=" + std::string(kNicknameColor) + ">" + RichLabel::escape(nickname) + "：</div>" +
         RichLabel::escape(text);
}

void ChatBoxNode::addMsg(const ChatData& chat, const std::string& nickname) {
  if (chat.getType() != ChatData::kChat || !chat.getContent().is_string()) return;
  auto label = RichLabel::create(pf::Table{{"fontSize", kFontSize}, {"lineSpace", kLineSpace}, {"maxWidth", kWrapWidth},
                                           {"fontColor", "ffffff"}});
  // The anchor is the top left corner because layout computes where each label's top goes.
  label->setAnchorPoint(pf::Vec2(0, 1));
  label->setString(lineText(nickname, chat.getContent().get<std::string>()));
  clip_->addChild(label, 1);
  labels_.push_back(label);
  layout();
}

void ChatBoxNode::setExpanded(bool expanded) {
  if (expanded_ == expanded) return;
  expanded_ = expanded;
  // Clip and content size change together, so the node's bounds keep matching what is drawn.
  clip_->setClippingRegion(expanded ? getBigClipRect() : getSmallClipRect());
  setContentSize(expanded ? getBigSize() : pf::Size(kWidth, kSmallHeight));
}

// From the newest back: each label's top stands as many 20-point lines up as it and every newer
// line take, so the newest sits on the bottom and older ones climb out of the band.
void ChatBoxNode::layout() {
  int lines = 0;
  for (auto it = labels_.rbegin(); it != labels_.rend(); ++it) {
    // A label reporting no lines still takes one, or it would share its top with the next newer
    // label. With line counts 1, 2, 1 from the newest back, the tops stand at 20, 60 and 80.
    lines += std::max(1, (*it)->getLinesCount());
    (*it)->setPosition(kLeft, kLineHeight * static_cast<float>(lines));
  }
}

}  // namespace mj
