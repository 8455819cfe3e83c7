#include "ui/views/game/chat/ChatBoxNode.h"

#include "ui/extensions/CompatDisplay.h"
#include "ui/uikit/RichLabel.h"
#include "services/utils/NodeHelpers.h"
#include "platform/engine/Director.h"

namespace mj {

namespace {

constexpr float kPadding = 8;
constexpr float kFontSize = 20;

}  // namespace

ChatBoxNodePtr ChatBoxNode::create() { return NodeBase::create<ChatBoxNode>(); }

ChatBoxNode::ChatBoxNode() {
  background_ = CompatDisplay::newColorLayer(pf::Color4B(0, 0, 0, 140));
  addChild(background_);
  label_ = RichLabel::create(pf::Table{{"fontSize", kFontSize}, {"maxWidth", kWidth - 2 * kPadding},
                                       {"lineSpace", kLineHeight - kFontSize}});
  label_->setAnchorPoint(pf::Vec2(0, 0));
  label_->setPosition(kPadding, kPadding / 2);
  addChild(label_, 1);

  touchListener_ = pf::EventListenerTouchOneByOne::create();
  touchListener_->onTouchBegan = [this](const pf::Touch& touch) {
    if (lines_.size() <= 2 || !NodeHelpers::isRealVisible(*this) ||
        !NodeHelpers::containsWorldPoint(*this, touch.getLocation())) {
      return false;
    }
    setExpanded(true);
    return true;
  };
  touchListener_->onTouchEnded = [this](const pf::Touch&) { setExpanded(false); };
  pf::Director::getInstance().getEventDispatcher().addEventListenerWithSceneGraphPriority(touchListener_, this);
  layout();
}

std::string ChatBoxNode::lineText(const std::string& nickname, const std::string& text) {
  return "<div fontcolor=" + std::string(kNicknameColor) + ">" + RichLabel::escape(nickname) + "</div>：" +
         RichLabel::escape(text);
}

void ChatBoxNode::addMsg(const ChatData& chat, const std::string& nickname) {
  if (chat.getType() != ChatData::kChat || !chat.getContent().is_string()) return;
  lines_.push_back(lineText(nickname, chat.getContent().get<std::string>()));
  if (lines_.size() > kMaxLines) lines_.pop_front();
  layout();
}

void ChatBoxNode::setExpanded(bool expanded) {
  if (expanded_ == expanded) return;
  expanded_ = expanded;
  layout();
}

void ChatBoxNode::layout() {
  const std::size_t shown = expanded_ ? lines_.size() : std::min<std::size_t>(lines_.size(), 1);
  std::string text;
  for (std::size_t i = lines_.size() - shown; i < lines_.size(); ++i) {
    if (!text.empty()) text += "\n";
    text += lines_[i];
  }
  label_->setString(text);
  const float height = kLineHeight * static_cast<float>(std::max<std::size_t>(shown, 1)) + kPadding;
  background_->setContentSize(pf::Size(kWidth, height));
  setContentSize(pf::Size(kWidth, height));
}

}  // namespace mj
