/*
 * Plays a face's frame animation on a single child sprite, either a fixed number of rounds or
 * endlessly. Both play methods set the mirroring, then go through start, which stops the old
 * action, prepares the animation and shows the node, and then run their own action on the sprite.
 * clear stops and hides whichever play is running.
 */
#include "ui/views/game/chat/ChatFaceAnimateNode.h"

#include "ui/uikit/extensions/DisplayHelpers.h"
#include "ui/uikit/KitAtlas.h"
#include "platform/engine/ActionInstant.h"
#include "platform/engine/ActionInterval.h"
#include "platform/engine/Animation.h"
#include "platform/render/SpriteFrameCache.h"

namespace mj {

ChatFaceAnimateNode::ChatFaceAnimateNode() {
  KitAtlas::addPlist(kAtlas);
  setAnchorPoint(pf::Vec2(0.5f, 0.5f));
  sprite_ = pf::Sprite::create();
  addChild(sprite_);
  setVisible(false);
}

std::shared_ptr<ChatFaceAnimateNode> ChatFaceAnimateNode::create() { return std::make_shared<ChatFaceAnimateNode>(); }

// Callers must check the result before using animation_. The old action is stopped and looping_
// reset even when this returns false, while visibility is then left alone.
bool ChatFaceAnimateNode::start(const std::string& anim, int first, int last, float frameTime) {
  sprite_->stopAllActions();
  looping_ = false;
  if (last < first) return false;
  // Both ends are included: first 1 and last 8 make 8 frames.
  animation_ = DisplayHelpers::addAnimationCache(anim, "_%02d", first, last - first + 1, frameTime, false);
  if (!animation_) return false;
  // Puts the first frame up at once, in place of whatever the last play left on the sprite. If the
  // frame is not found, the play still goes ahead.
  if (auto frame = pf::SpriteFrameCache::getInstance().getSpriteFrameByName(DisplayHelpers::formatFrameIndex(anim + "_%02d.png", first))) {
    sprite_->setSpriteFrame(frame);
  }
  setVisible(true);
  return true;
}

void ChatFaceAnimateNode::playAnim(const std::string& anim, int first, int last, Finished finished) {
  // The sprite is shared with the looping play, which may have left it mirrored.
  sprite_->setFlippedX(false);
  if (!start(anim, first, last, kFrameTime)) return;
  std::weak_ptr<ChatFaceAnimateNode> self = std::static_pointer_cast<ChatFaceAnimateNode>(shared_from_this());
  // The callback rides on the sprite's own action, so a later play that stops it never calls it.
  sprite_->runAction(pf::Sequence::create({pf::Repeat::create(pf::Animate::create(animation_), kRounds),
                                           pf::CallFunc::create([self, finished] {
                                             // The locked pointer keeps the node alive while the
                                             // callback runs, even if that removes it from its
                                             // parent.
                                             auto node = self.lock();
                                             if (!node) return;
                                             // With a callback the node does not clear itself;
                                             // hiding or removing it is up to the callback.
                                             if (finished) finished(*node);
                                             else node->clear();
                                           })}));
}

void ChatFaceAnimateNode::playRepeatForeverAnim(const std::string& anim, int first, int last, bool mirrored) {
  sprite_->setFlippedX(mirrored);
  if (!start(anim, first, last, kLoopFrameTime)) return;
  // Set after start, which resets it.
  looping_ = true;
  sprite_->runAction(pf::RepeatForever::create(pf::Repeat::create(pf::Animate::create(animation_), kRounds)));
}

void ChatFaceAnimateNode::clear() {
  sprite_->stopAllActions();
  looping_ = false;
  setVisible(false);
}

}  // namespace mj
