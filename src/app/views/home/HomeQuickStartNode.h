#pragma once
#include <memory>
#include <string>

#include "app/uikit/NodeBase.h"
#include "platform/render/Label.h"
#include "platform/render/Sprite.h"

namespace mj {

// The background of the quick-start button: "快速开始" over the title picture of the hall that the
// button starts (written out in text while the picture's frame is not loaded).
class HomeQuickStartNode : public NodeBase {
 public:
  static constexpr float kWidth = 320;
  static constexpr float kHeight = 230;

  HomeQuickStartNode();

  int getHallId() const { return hallId_; }
  void setHallId(int hallId);
  // A frame name; one that names no loaded frame leaves the picture as it is.
  void setHallTitle(const std::string& frameName);
  const std::string& getHallTitle() const { return hallTitle_; }
  const pf::LabelPtr& getHallNameLabel() const { return hallNameLabel_; }

 private:
  int hallId_ = 0;
  std::string hallTitle_;
  pf::SpritePtr titleSprite_;
  pf::LabelPtr hallNameLabel_;
};
using HomeQuickStartNodePtr = std::shared_ptr<HomeQuickStartNode>;

}  // namespace mj
