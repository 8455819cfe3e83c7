#pragma once
#include <memory>

#include "ui/uikit/BlockLayer.h"
#include "ui/uikit/LayerBase.h"
#include "ui/views/home/HomePackageBoardNode.h"
#include "services/configs/ColorConfig.h"

namespace mj {

class HomePackageBoardLayer;

// What the board layer tells its target (the home content root) on a tap outside the board.
class HomePackageBoardLayerTarget : public virtual ViewTarget {
 public:
  virtual void homePackageBoardLayerDidClosed(HomePackageBoardLayer&) {}
};

// The board of stored gift packs, hanging down and to the right from the gift-pack button's
// centre over an invisible block that takes every other touch: a tap there closes the board.
class HomePackageBoardLayer : public LayerBase, public BlockLayerClickTarget {
 public:
  struct Params {
    pf::Vec2 pos;  // the button's centre in screen points
    pf::Table storageList;
    float deltaTime = 0;
    pf::Table redPointData;
    ViewTargetPtr target;  // the home content root
  };
  static constexpr float kFadeTime = 0.1f;
  static constexpr float kRemoveDelay = 0.1f;
  static constexpr float kQuickRemoveDelay = 0.01f;
  static constexpr float kReloadFadeIn = 0.1f;

  // The layer with its block and its board laid out for the list.
  static std::shared_ptr<HomePackageBoardLayer> create(const Params& params);
  HomePackageBoardLayer() = default;

  // Lays the board out again; fewer than two packs close the layer at once.
  void reloadView(const pf::Table& storageList);
  void close() { hide(true); }
  void hide(bool animated);

  const HomePackageBoardNodePtr& getBoardNode() const { return boardNode_; }
  const std::shared_ptr<BlockLayer>& getBlockLayer() const { return blockLayer_; }

  void blockLayerDidClicked(BlockLayer& layer) override;

 private:
  void build(const Params& params);

  std::shared_ptr<BlockLayer> blockLayer_;
  HomePackageBoardNodePtr boardNode_;
  bool hiding_ = false;
};
using HomePackageBoardLayerPtr = std::shared_ptr<HomePackageBoardLayer>;

}  // namespace mj
