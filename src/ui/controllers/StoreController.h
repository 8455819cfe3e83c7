#pragma once
#include <memory>

#include "services/models/vip/VipManager.h"
#include "ui/controllers/ControllerBase.h"
#include "ui/views/store/StoreRootLayer.h"

namespace mj {

// The store scene's controller: it installs the store screen with the scene parameters and keeps
// it current when the player's VIP points or own profile change. Everything else a store needs
// (dialogs, payment, the diamond purchase's answer) comes from the base and its components. A lost
// connection in the store logs in again by itself.
class StoreController : public ControllerBase {
 public:
  static constexpr const char* kVipPointChangeEvent = VipManager::kOnPublishVipPointChange;

  StoreController() : ControllerBase("StoreController") {}
  void ctor(const pf::Table& params) override;

  std::shared_ptr<StoreRootLayer> getStoreRootLayer() const;
  void onEnterTransitionFinish() override;
  void backOnClicked() override;
  void onPublishVipPointChange(const BusPayload& msg);

 protected:
  void initSceneRootLayer(const pf::Table& params) override;
  std::shared_ptr<SceneRootLayer> createSceneRootLayer(const pf::Table& params) override;
  void initEventListener() override;
  void handleDidResponseSelfInfo(const BusPayload& msg) override;
  void handleDidResponseUserInfo(const BusPayload& msg) override;

 private:
  void refreshStanding();
};

}  // namespace mj
