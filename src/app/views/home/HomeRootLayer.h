#pragma once
#include <memory>

#include "app/uikit/AlertLayerBase.h"
#include "app/views/SceneRootLayer.h"
#include "platform/render/LayerColor.h"
#include "app/views/home/HomeMenuNode.h"
#include "app/views/public/ProfileNode.h"

namespace mj {

// The home screen's root layer: the background, the home menu and the whole top bar, whose target
// is the controller, and the marquee under the bar. The package board, friend layer and rank-match button come with their features.
class HomeRootLayer : public SceneRootLayer {
 public:
  static constexpr pf::Color4B kBackgroundColor{18, 70, 58, 255};
  static constexpr float kMarqueeGap = 40;

  explicit HomeRootLayer(const pf::Table& params = pf::Table::object());

  HomeMenuNodePtr getHomeMenu() const { return std::dynamic_pointer_cast<HomeMenuNode>(getMenuNode()); }
  ProfileNodePtr getProfileBar() const { return std::dynamic_pointer_cast<ProfileNode>(getProfileNode()); }
  // The controller becomes the menu's and the bar's target too.
  void setHomeController(const ViewTargetPtr& controller);

  // True when it took the key: it closes an open package board (none is built yet).
  virtual bool backOnClicked() { return false; }
  virtual void showFriendLayer() {}
  virtual void updateRankmatchButton() {}
  // The privilege sign-in dialog; it comes with the channel customizations, so none opens yet.
  virtual AlertLayerBasePtr showCustomizedSignAwardAlert(bool /*automatic*/) { return nullptr; }
};

}  // namespace mj
