#pragma once
#include <memory>

#include "app/views/SceneRootLayer.h"
#include "platform/render/LayerColor.h"
#include "app/views/home/HomeMenuNode.h"

namespace mj {

// The home screen's root layer: the background and the home menu, whose target is the
// controller. The package board, friend layer and rank-match button come with their features.
class HomeRootLayer : public SceneRootLayer {
 public:
  static constexpr pf::Color4B kBackgroundColor{18, 70, 58, 255};

  explicit HomeRootLayer(const pf::Table& params = pf::Table::object());

  HomeMenuNodePtr getHomeMenu() const { return std::dynamic_pointer_cast<HomeMenuNode>(getMenuNode()); }
  // The controller becomes the menu's target too.
  void setHomeController(const ViewTargetPtr& controller);

  // True when it took the key: it closes an open package board (none is built yet).
  virtual bool backOnClicked() { return false; }
  virtual void showFriendLayer() {}
  virtual void updateRankmatchButton() {}
};

}  // namespace mj
