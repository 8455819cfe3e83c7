#pragma once
#include <functional>
#include <memory>
#include <string>

#include "ui/uikit/NodeBase.h"
#include "platform/engine/Animation.h"
#include "platform/render/Sprite.h"

namespace mj {

// One chat face: the face's numbered frames played five times and then gone (beside a head at the
// table), or looping without end (in a chat message). A new play stops the one running. A face's
// animation is built once; its frame time is that of the first play that built it.
class ChatFaceAnimateNode : public NodeBase {
 public:
  using Finished = std::function<void(ChatFaceAnimateNode&)>;
  static constexpr float kFrameTime = 0.2f;      // built by a one-shot play
  static constexpr float kLoopFrameTime = 0.5f;  // built by a looping play
  static constexpr int kRounds = 5;
  static constexpr const char* kAtlas = "res/texture/chat.plist";

  ChatFaceAnimateNode();
  static std::shared_ptr<ChatFaceAnimateNode> create();

  // The frames named anim + "_%02d" + ".png" from number `first` to number `last`, five times; then
  // the callback, or without one the node clears itself.
  void playAnim(const std::string& anim, int first, int last, Finished finished = nullptr);
  // The same frames, five plays after five plays without end, mirrored left to right when asked.
  void playRepeatForeverAnim(const std::string& anim, int first, int last, bool mirrored);
  // Stops the animation and hides the face.
  void clear();

  bool isLooping() const { return looping_; }
  const pf::SpritePtr& getSprite() const { return sprite_; }

 private:
  // The face's animation; false when it has no frames.
  bool start(const std::string& anim, int first, int last, float frameTime);

  pf::SpritePtr sprite_;
  pf::AnimationPtr animation_;
  bool looping_ = false;
};

}  // namespace mj
