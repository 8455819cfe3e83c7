#pragma once
#include "app/views/Mediator.h"
#include "platform/render/Label.h"

namespace mj {

// The loading background of the start screens, run on a layout node: the game's version in the
// lower right corner and a tip along the bottom.
class LoadingBackgroundMediator : public views::Mediator {
 public:
  static constexpr const char* kTip = "健康游戏，快乐生活";

  explicit LoadingBackgroundMediator(const pf::NodePtr& component);
  const pf::LabelPtr& getVersionLabel() const { return versionLabel_; }
  const pf::LabelPtr& getTipLabel() const { return tipLabel_; }

 private:
  pf::LabelPtr versionLabel_;
  pf::LabelPtr tipLabel_;
};

}  // namespace mj
