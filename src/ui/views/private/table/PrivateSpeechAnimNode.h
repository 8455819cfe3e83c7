#pragma once
#include <array>
#include <memory>

#include "ui/uikit/NodeBase.h"
#include "platform/engine/Timer.h"

namespace mj {

class PrivateSpeechAnimNode;
using PrivateSpeechAnimNodePtr = std::shared_ptr<PrivateSpeechAnimNode>;

// The indicator while the player records a voice clip: a microphone, five level bars that fill one
// by one every 0.4 s and start again, and "松开手指，立即发送" along its bottom. Created hidden.
class PrivateSpeechAnimNode : public NodeBase {
 public:
  static constexpr int kBarCount = 5;
  static constexpr float kTick = 0.4f;
  static constexpr const char* kHint = "松开手指，立即发送";

  static PrivateSpeechAnimNodePtr create();
  PrivateSpeechAnimNode();

  // Nothing while already shown; otherwise shows with the first bar and starts the ticks.
  void startAnim();
  // Stops the ticks and hides; leaving the scene does the same.
  void stopAnim();
  bool getIsRunning() const { return timer_.isActive(); }
  // The number of bars shown (1 to 5).
  int getShownBars() const;
  const std::array<pf::NodePtr, kBarCount>& getBars() const { return bars_; }

  void onExitTransitionStart() override;

 private:
  void initLayout();
  void tick();

  std::array<pf::NodePtr, kBarCount> bars_;
  pf::Timer timer_;
};

}  // namespace mj
