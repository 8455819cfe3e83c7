#pragma once
#include <memory>
#include <string>

#include "ui/uikit/NodeBase.h"
#include "platform/render/Sprite.h"

namespace mj {

// The face of the home quick-start button, carrying the hall that a tap enters. The default face
// is the button picture with "快速开始" above the hall's title; a face made from a frame name is that
// image alone and has no title.
class HomeQuickStartNode : public NodeBase {
 public:
  static constexpr const char* kDefaultFace = "res/image/home/home_btn_ksks.png";
  static constexpr const char* kFirstTitle = "home_btn_fonts_fkxz.png";

  explicit HomeQuickStartNode(const std::string& frameName = "");

  // 0 until the controller sets it.
  int getHallId() const { return hallId_; }
  void setHallId(int hallId) { hallId_ = hallId; }
  // A frame name; nothing on a face without a title or when no frame of that name is loaded.
  void setHallTitle(const std::string& frameName);
  const std::string& getHallTitle() const { return hallTitle_; }
  const pf::SpritePtr& getTitleSprite() const { return titleSprite_; }

 private:
  int hallId_ = 0;
  std::string hallTitle_;
  pf::SpritePtr titleSprite_;
};
using HomeQuickStartNodePtr = std::shared_ptr<HomeQuickStartNode>;

}  // namespace mj
