#pragma once
#include <array>
#include <memory>

#include "platform/render/Scale9Sprite.h"
#include "ui/uikit/NodeBase.h"

namespace mj {

// The recording indicator of the friend chat: "松开手指，立即发送", a microphone and five yellow level
// bars that fill up one every 0.4 s and start again from one after the fifth.
class FriendSpeechAnimNode : public NodeBase {
 public:
  static constexpr float kSide = 255;
  static constexpr int kBars = 5;
  static constexpr float kTick = 0.4f;
  static constexpr float kBarHeight = 12;
  static constexpr float kBarGap = 23;
  static constexpr const char* kText = "松开手指，立即发送";

  FriendSpeechAnimNode();
  static std::shared_ptr<FriendSpeechAnimNode> create();

  void startAnim();
  // Stops the ticking and takes the node off its parent.
  void stopAnim();

  int getShownBars() const;
  const std::array<pf::Scale9SpritePtr, kBars>& getBars() const { return bars_; }

 private:
  void build();
  void tick();

  std::array<pf::Scale9SpritePtr, kBars> bars_;
  int shown_ = 0;
};

using FriendSpeechAnimNodePtr = std::shared_ptr<FriendSpeechAnimNode>;

}  // namespace mj
