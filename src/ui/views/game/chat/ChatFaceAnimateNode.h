#pragma once
#include <memory>
#include <string>

#include "ui/uikit/NodeBase.h"
#include "platform/render/Sprite.h"

namespace mj {

// The face animation beside a head: the face's frames, 0.2 s each, played five times over, then
// hidden. A new face stops the one running.
class ChatFaceAnimateNode : public NodeBase {
 public:
  static constexpr float kFrameTime = 0.2f;
  static constexpr int kRounds = 5;
  static constexpr int kActionTag = 0xFACE;

  ChatFaceAnimateNode();
  static std::shared_ptr<ChatFaceAnimateNode> create();

  // The frames named anim + "_%02d" + ".png" from number `first`, `last` frames long.
  void playAnim(const std::string& anim, int first, int last);
  const pf::SpritePtr& getSprite() const { return sprite_; }

 private:
  pf::SpritePtr sprite_;
};

}  // namespace mj
