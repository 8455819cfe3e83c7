#pragma once
#include <memory>

#include "ui/uikit/NodeBase.h"
#include "ui/uikit/VKButton.h"
#include "platform/render/Label.h"
#include "platform/render/Sprite.h"

namespace mj {

class BeanPackageNode;

struct BeanPackageNodeTarget : public virtual ViewTarget {
  virtual void beanPackageNodeDidClicked(BeanPackageNode& node) = 0;
};

// The entry to the bean packs on the single-play screens: the gift picture as a button that grows
// while pressed, a name plate reading "金豆礼包" below it and a glow behind it that turns once every
// 12 s for as long as the node lives. playAnim rocks and lifts the picture for ever.
class BeanPackageNode : public NodeBase {
 public:
  // The gift's pictures are the room atlas's lucky-gift frames.
  static constexpr const char* kAtlas = "texture/room.plist";
  static constexpr const char* kGiftImage = "#luck_gift.png";
  static constexpr const char* kGlowImage = "#luck_gift_light.png";
  static constexpr const char* kPlateImage = "#luck_gift_name_bg.png";
  static constexpr const char* kCaption = "金豆礼包";
  static constexpr float kPressScale = 1.06f;
  static constexpr float kButtonScale = 0.8f;
  static constexpr float kGlowTurnTime = 12;
  static constexpr float kRockAngle = 30;
  static constexpr float kRockTime = 0.5f;
  static constexpr float kLift = 5;
  static constexpr float kLiftPause = 0.05f;

  BeanPackageNode();

  void playAnim();
  void stopAnim();

  const VKButtonPtr& getButton() const { return button_; }
  const pf::SpritePtr& getGlow() const { return glow_; }
  const pf::LabelPtr& getCaption() const { return caption_; }

 private:
  VKButtonPtr button_;
  pf::SpritePtr glow_;
  pf::LabelPtr caption_;
};
using BeanPackageNodePtr = std::shared_ptr<BeanPackageNode>;

}  // namespace mj
