#pragma once
#include <memory>

namespace pf {

class Node;

// Something a node does over time. The action manager starts it on its target, steps it every
// frame with the frame time, and stops it when it is done or removed.
class Action : public std::enable_shared_from_this<Action> {
 public:
  static constexpr int kInvalidTag = -1;

  virtual ~Action() = default;

  virtual void startWithTarget(Node* target);
  // After stop() the action has no target; composite actions stop their current part.
  virtual void stop();
  virtual void step(float dt) = 0;
  // Sets the state at progress t in [0, 1]; composite actions drive their parts through this.
  virtual void update(float t) { (void)t; }
  virtual bool isDone() const = 0;

  Node* getTarget() const { return target_; }
  // The node the action was started on; kept after stop().
  Node* getOriginalTarget() const { return originalTarget_; }
  void setTag(int tag) { tag_ = tag; }
  int getTag() const { return tag_; }

 protected:
  Node* target_ = nullptr;
  Node* originalTarget_ = nullptr;

 private:
  int tag_ = kInvalidTag;
};
using ActionPtr = std::shared_ptr<Action>;

// An action with a known duration in seconds.
class FiniteTimeAction : public Action {
 public:
  float getDuration() const { return duration_; }
  void setDuration(float duration) { duration_ = duration < 0 ? 0 : duration; }

 protected:
  float duration_ = 0;
};
using FiniteTimeActionPtr = std::shared_ptr<FiniteTimeAction>;

// An action spread over its duration. The first step already counts its frame time, so an action
// of d seconds is done on the frame where the summed frame times reach d.
class ActionInterval : public FiniteTimeAction {
 public:
  void startWithTarget(Node* target) override;
  void step(float dt) override;
  bool isDone() const override;
  double getElapsed() const { return elapsed_; }

 protected:
  double elapsed_ = 0;
};
using ActionIntervalPtr = std::shared_ptr<ActionInterval>;

// An action that happens at once, on its first step.
class ActionInstant : public FiniteTimeAction {
 public:
  void startWithTarget(Node* target) override;
  void step(float dt) override;
  bool isDone() const override { return done_; }

 private:
  bool done_ = false;
};

// Runs an action faster or slower: its frame times are multiplied by the speed.
class Speed : public Action {
 public:
  static std::shared_ptr<Speed> create(const ActionIntervalPtr& action, float speed);
  void startWithTarget(Node* target) override;
  void stop() override;
  void step(float dt) override;
  bool isDone() const override;
  void setSpeed(float speed) { speed_ = speed; }
  float getSpeed() const { return speed_; }

 private:
  ActionIntervalPtr inner_;
  float speed_ = 1;
};

}  // namespace pf
