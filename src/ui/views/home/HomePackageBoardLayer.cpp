/*
 * Shows the gift-pack board over a touch block and takes both away again. A tap on the block tells
 * the target first and then closes; new data either lays the board out afresh or closes the layer.
 * Both ways out go through hide, and its hiding_ flag is never cleared, so a closed layer cannot
 * be used again.
 */
#include "ui/views/home/HomePackageBoardLayer.h"

#include "services/utils/NodeHelpers.h"
#include "platform/engine/ActionInterval.h"

namespace mj {

std::shared_ptr<HomePackageBoardLayer> HomePackageBoardLayer::create(const Params& params) {
  auto layer = LayerBase::create<HomePackageBoardLayer>();
  // build calls shared_from_this, which works only once a shared_ptr owns the layer, so it cannot
  // run in the constructor.
  layer->build(params);
  return layer;
}

void HomePackageBoardLayer::build(const Params& params) {
  blockLayer_ = LayerBase::create<BlockLayer>();
  blockLayer_->color(kAlertBgColor.r, kAlertBgColor.g, kAlertBgColor.b, 0);
  blockLayer_->setTarget(std::static_pointer_cast<HomePackageBoardLayer>(shared_from_this()));
  addChild(blockLayer_, 0);
  boardNode_ = std::make_shared<HomePackageBoardNode>(params.redPointData, params.deltaTime);
  boardNode_->setTarget(params.target);
  boardNode_->setPosition(params.pos);
  boardNode_->updateUi(params.storageList);
  addChild(boardNode_, 1);
}

void HomePackageBoardLayer::blockLayerDidClicked(BlockLayer&) {
  if (hiding_) return;
  if (auto target = target_.as<HomePackageBoardLayerTarget>()) target->homePackageBoardLayerDidClosed(*this);
  close();
}

void HomePackageBoardLayer::reloadView(const pf::Table& storageList) {
  if (hiding_) return;
  // With the cascade on, the block and the board vanish with the layer while the icons are
  // replaced; the timer below brings them back in one step.
  setCascadeOpacityEnabled(true);
  setOpacity(0);
  if (!storageList.is_array() || storageList.size() <= 1) {
    hide(false);
    return;
  }
  boardNode_->updateUi(storageList);
  NodeHelpers::performWithDelay(*this, [this] { setOpacity(255); }, kReloadFadeIn);
}

void HomePackageBoardLayer::hide(bool animated) {
  if (hiding_) return;
  hiding_ = true;
  blockLayer_->hide(animated ? kFadeTime : 0);
  // Even without animation the removal waits 0.01 s, so the layer is still in the tree while a
  // caller, such as the block's click callback, finishes.
  NodeHelpers::performWithDelay(*this, [this] { removeFromParent(); }, animated ? kRemoveDelay : kQuickRemoveDelay);
}

}  // namespace mj
