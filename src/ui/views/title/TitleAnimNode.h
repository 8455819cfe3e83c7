#pragma once
#include <functional>

#include "ui/uikit/NodeBase.h"

namespace mj {

// Stand-in for the animated title badge of a title id, as it is when its badge atlases are
// missing: it shows nothing and its reveal reports its end at once.
class TitleAnimNode : public NodeBase {
 public:
  static constexpr int kDefaultTitleId = 101;

  explicit TitleAnimNode(int titleId = kDefaultTitleId) : titleId_(titleId) {}

  int getTitleId() const { return titleId_; }
  // Runs the reveal and calls back when it has ended.
  virtual void play(const std::function<void()>& callback) {
    if (callback) callback();
  }

 private:
  int titleId_;
};

}  // namespace mj
