#pragma once
#include <functional>

#include "ui/uikit/NodeBase.h"
#include "platform/engine/Animation.h"
#include "platform/render/ClippingNode.h"
#include "platform/render/Sprite.h"

namespace mj {

// The animated title badge: the badge picture of a title pops in, its name plate is revealed and
// an effect of the title's family runs over it. Construction loads the badge's effect atlases;
// without any of them the badge has no resources, shows nothing and its play ends at once. The
// views are built on first play (initLayout, which a derived view may replace).
class TitleAnimNode : public NodeBase {
 public:
  enum class Family { Blue, Fire, BigFire };

  static constexpr int kDefaultTitleId = 101;
  static constexpr float kPlayTime = 2.5f;
  static constexpr float kFrameTime = 0.08f;
  static constexpr const char* kBadgeAtlas = "res/texture/bdage.plist";
  static constexpr const char* kBlueAtlas = "res/anims/badge_blue.plist";
  static constexpr const char* kFireAtlas = "res/anims/badge_fire.plist";
  static constexpr const char* kBigFireAtlas = "res/anims/title_big_fire.plist";
  static constexpr const char* kStar = "particle/vip_point_stars.png";

  explicit TitleAnimNode(int titleId = kDefaultTitleId);

  // Blue up to 200 and at exactly 300, fire between 200 and 300, big fire above 300.
  static Family familyOf(int titleId);
  int getTitleId() const { return titleId_; }
  Family getFamily() const { return family_; }
  bool hasResources() const { return hasResources_; }
  // Plays the badge once and calls back 2.5 s after the start (at once without resources).
  virtual void play(const std::function<void()>& callback);
  // The views back in their starting state.
  void reset();
  void onExit() override;

 protected:
  virtual void initLayout();

 private:
  pf::AnimationPtr effectAnimation();
  void playBigFire();
  void playPlain();

  int titleId_;
  Family family_;
  bool hasResources_ = false;
  bool built_ = false;
  pf::SpritePtr badge_;
  pf::ClippingNodePtr clip_;
  pf::SpritePtr stencil_;
  pf::SpritePtr plate_;
  pf::SpritePtr streak_;
  pf::SpritePtr star_;
  pf::SpritePtr effect_;
  pf::AnimationPtr animation_;
};

}  // namespace mj
