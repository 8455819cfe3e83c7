#pragma once
#include <memory>
#include <string>

#include "platform/render/Sprite.h"
#include "ui/uikit/NodeBase.h"
#include "ui/uikit/VKButton.h"

namespace mj {

// What a scene menu's target offers: its back button was pressed.
struct SceneMenuBackTarget : public virtual ViewTarget {
  virtual void sceneMenuDidClickedBack(NodeBase& menu) = 0;
};

// A screen's top bar: a back button at the top left and, when given, the title image in the middle.
class RoomMenuNode : public NodeBase {
 public:
  static constexpr float kPressScale = 1.06f;
  static constexpr float kBarHeight = 90;

  explicit RoomMenuNode(const std::string& titleImage);

  const VKButtonPtr& getBackButton() const { return backButton_; }
  // The title picture; none without a title image.
  const pf::SpritePtr& getTitle() const { return title_; }

 private:
  VKButtonPtr backButton_;
  pf::SpritePtr title_;
};

}  // namespace mj
