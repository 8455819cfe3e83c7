#pragma once
#include <memory>
#include <vector>

#include "platform/engine/Action.h"
#include "platform/engine/Node.h"

namespace pf {

// A frame animation: image frames shown one after another, each for `delayPerUnit` seconds, the
// whole played `loops` times. Frames are handles that the render layer creates.
class Animation {
 public:
  static std::shared_ptr<Animation> create(std::vector<SpriteFramePtr> frames, float delayPerUnit,
                                           unsigned loops = 1);
  const std::vector<SpriteFramePtr>& getFrames() const { return frames_; }
  float getDelayPerUnit() const { return delayPerUnit_; }
  unsigned getLoops() const { return loops_; }
  void setLoops(unsigned loops) { loops_ = loops; }
  // Whether the frame shown before the animation comes back when it ends.
  void setRestoreOriginalFrame(bool restore) { restoreOriginalFrame_ = restore; }
  bool getRestoreOriginalFrame() const { return restoreOriginalFrame_; }
  // Length of one loop in seconds.
  float getDuration() const { return delayPerUnit_ * static_cast<float>(frames_.size()); }

 private:
  std::vector<SpriteFramePtr> frames_;
  float delayPerUnit_ = 0;
  unsigned loops_ = 1;
  bool restoreOriginalFrame_ = false;
};
using AnimationPtr = std::shared_ptr<Animation>;

// Plays an animation on its target through Node::setSpriteFrame.
class Animate : public ActionInterval {
 public:
  static std::shared_ptr<Animate> create(const AnimationPtr& animation);
  void startWithTarget(Node* target) override;
  void stop() override;
  void update(float t) override;
  const AnimationPtr& getAnimation() const { return animation_; }

 private:
  AnimationPtr animation_;
  SpriteFramePtr originalFrame_;
  long shownIndex_ = -1;
};

}  // namespace pf
