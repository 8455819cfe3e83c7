#include "ui/views/game/chat/ChatFaceAnimateNode.h"

#include "ui/extensions/DisplayHelpers.h"
#include "platform/engine/ActionInstant.h"
#include "platform/engine/ActionInterval.h"
#include "platform/engine/Animation.h"
#include "platform/render/SpriteFrameCache.h"

namespace mj {

ChatFaceAnimateNode::ChatFaceAnimateNode() {
  sprite_ = pf::Sprite::create();
  addChild(sprite_);
  setVisible(false);
}

std::shared_ptr<ChatFaceAnimateNode> ChatFaceAnimateNode::create() { return std::make_shared<ChatFaceAnimateNode>(); }

void ChatFaceAnimateNode::playAnim(const std::string& anim, int first, int last) {
  sprite_->stopAllActions();
  const pf::AnimationPtr animation = DisplayHelpers::addAnimationCache(anim, "_%02d", first, last, kFrameTime, false);
  if (!animation) return;
  if (auto frame = pf::SpriteFrameCache::getInstance().getSpriteFrameByName(DisplayHelpers::formatFrameIndex(anim + "_%02d.png", first))) {
    sprite_->setSpriteFrame(frame);
  }
  setVisible(true);
  std::weak_ptr<ChatFaceAnimateNode> self = std::static_pointer_cast<ChatFaceAnimateNode>(shared_from_this());
  sprite_->runAction(pf::Sequence::create({pf::Repeat::create(pf::Animate::create(animation), kRounds), pf::CallFunc::create([self] {
                                             if (auto node = self.lock()) node->setVisible(false);
                                           })}));
}

}  // namespace mj
