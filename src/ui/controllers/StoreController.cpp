/*
 * Shows the store layer and keeps it current. The VIP point event, the own-profile answer and a
 * user answer marked as the player's own all end in refreshStanding, which updates the VIP part
 * and then reloads the view. Handlers call the base first, so its own work is done before the
 * redraw.
 */
#include "ui/controllers/StoreController.h"

#include "platform/base/TableReader.h"

namespace mj {

void StoreController::ctor(const pf::Table& params) {
  ControllerBase::ctor(params);
  setEnableAutoLogin(true);
}

std::shared_ptr<SceneRootLayer> StoreController::createSceneRootLayer(const pf::Table& params) {
  return LayerBase::create<StoreRootLayer>(params);
}

void StoreController::initSceneRootLayer(const pf::Table& params) {
  ControllerBase::initSceneRootLayer(params);
  // Needs the root layer from the base call above and a controller already held by a shared
  // pointer, or shared_from_this throws.
  getStoreRootLayer()->setStoreController(std::dynamic_pointer_cast<ViewTarget>(shared_from_this()));
}

std::shared_ptr<StoreRootLayer> StoreController::getStoreRootLayer() const {
  return std::dynamic_pointer_cast<StoreRootLayer>(getSceneRootLayer());
}

void StoreController::onEnterTransitionFinish() {
  ControllerBase::onEnterTransitionFinish();
  if (auto root = getStoreRootLayer()) root->reloadView();
}

void StoreController::initEventListener() {
  ControllerBase::initEventListener();
  regMsg(this, [this](const std::string&, const BusPayload& msg) { onPublishVipPointChange(msg); }, kVipPointChangeEvent);
}

void StoreController::refreshStanding() {
  // Without a store root layer a message is dropped here; the reload after the transition draws
  // the view anyway.
  if (auto root = getStoreRootLayer()) {
    root->updateVipInfo();
    root->reloadView();
  }
}

void StoreController::onPublishVipPointChange(const BusPayload&) { refreshStanding(); }

void StoreController::handleDidResponseSelfInfo(const BusPayload& msg) {
  ControllerBase::handleDidResponseSelfInfo(msg);
  refreshStanding();
}

// Another player's information changes nothing here.
void StoreController::handleDidResponseUserInfo(const BusPayload& msg) {
  ControllerBase::handleDidResponseUserInfo(msg);
  // An answer without the flag counts as another player's.
  if (pf::TableReader::fieldOr(msg.data, "isSelfInfo", false)) refreshStanding();
}

void StoreController::backOnClicked() { popScene(); }

}  // namespace mj
