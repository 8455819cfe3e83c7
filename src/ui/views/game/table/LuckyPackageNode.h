#pragma once
#include <memory>

#include "ui/uikit/NodeBase.h"
#include "ui/uikit/VKButton.h"
#include "platform/render/Sprite.h"

namespace mj {

class LuckyPackageNode;
class PackageManager;

struct LuckyPackageNodeTarget : public virtual ViewTarget {
  virtual void luckyPackageNodeDidClicked(LuckyPackageNode& node) = 0;
};

// The lucky-wheel gift near the table's bottom-left corner: a gift button that swings for ever from
// its creation, and a glow behind it that turns while wheel turns are left.
class LuckyPackageNode : public NodeBase {
 public:
  static constexpr const char* kGiftImage = "#luck_gift.png";
  static constexpr const char* kGlowImage = "res/image/package/luck_grow.png";
  static constexpr float kPressScale = 1.06f;
  static constexpr float kButtonScale = 0.8f;
  static constexpr float kGlowScale = 0.44f;
  static constexpr float kSwingAngle = 30;
  static constexpr float kSwingTime = 0.5f;
  static constexpr float kGlowFadeTime = 0.1f;
  static constexpr float kGlowTurnPerSecond = 30;

  LuckyPackageNode();

  // The swing of the gift (restarted, never doubled).
  void playAnim();
  // The glow fades in and turns for ever; ignored while it turns.
  void playGrowAnim();
  // The glow stops where it is (it stays as visible as it was).
  void stopGrowAnim();
  bool getIsGlowing() const { return glowing_; }
  // Shows the package while wheel turns are left or purchases are still allowed today (glowing
  // while turns are left), hides it otherwise or without an offer; missing figures count as 0.
  void reloadState(PackageManager& packages);
  void showLuckyPackage(bool glow);
  void hideLuckyPackage();

  const VKButtonPtr& getButton() const { return button_; }
  const pf::SpritePtr& getGlow() const { return glow_; }

 private:
  VKButtonPtr button_;
  pf::SpritePtr glow_;
  bool glowing_ = false;
};
using LuckyPackageNodePtr = std::shared_ptr<LuckyPackageNode>;

}  // namespace mj
