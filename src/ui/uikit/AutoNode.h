#pragma once
#include <optional>
#include <string>

#include "ui/uikit/NodeBase.h"
#include "platform/engine/Scheduler.h"
#include "platform/engine/Timer.h"

namespace mj {

class VKButton;

// The countdown of an automatic button, a child of its button (its target). Once the scene entry has
// finished it counts the seconds down on the scheduler, showing "<title>(<seconds left>)" in the
// button's label, and when they have run out it calls the button's click listener with the flag true
// (no click sound), once. It pauses while the scene is away and goes on from the time left.
class AutoNode : public NodeBase {
 public:
  AutoNode(const std::shared_ptr<VKButton>& button, float seconds);

  float getTime() const { return time_; }
  const std::string& getName() const { return name_; }

  void onEnterTransitionFinish() override;
  // Stops the countdown only; the node's other actions go on.
  void onExitTransitionStart() override;

 private:
  void tick(float dt);

  std::string name_;
  float time_ = 0;
  pf::Timer timer_;
};

}  // namespace mj
