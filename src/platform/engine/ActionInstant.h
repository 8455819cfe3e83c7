/*
 * Actions whose whole effect is one update call that ignores its progress argument;
 * ActionInstant::step makes that call when they run alone, and a container makes it when they are
 * parts.
 */
#pragma once
#include <functional>
#include <memory>

#include "platform/engine/Action.h"

namespace pf {

class Show : public ActionInstant {
 public:
  static std::shared_ptr<Show> create() { return std::make_shared<Show>(); }
  void update(float t) override;
};

class Hide : public ActionInstant {
 public:
  static std::shared_ptr<Hide> create() { return std::make_shared<Hide>(); }
  void update(float t) override;
};

// Calls a function once.
class CallFunc : public ActionInstant {
 public:
  static std::shared_ptr<CallFunc> create(std::function<void()> callback);
  void update(float t) override;

 private:
  // May be empty, in which case update does nothing. It is kept after the call, so a restarted
  // action calls it again.
  std::function<void()> callback_;
};

// Removes the target from its parent (with cleanup by default).
class RemoveSelf : public ActionInstant {
 public:
  static std::shared_ptr<RemoveSelf> create(bool cleanup = true);
  void update(float t) override;

 private:
  bool cleanup_ = true;
};

}  // namespace pf
