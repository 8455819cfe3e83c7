#pragma once
#include <memory>
#include <optional>

#include "ui/controllers/GameControllerBase.h"

namespace mj {

// The controller of the single-play table: the table base over the single-play mode manager, with
// its relief in beans. Single play needs no server, so it shows no network-error dialog and never
// logs in again by itself.
class GameSingleController : public GameControllerBase {
 public:
  static constexpr const char* kBeanReliefFailedToast = "领取救济失败";

  GameSingleController() : GameControllerBase("GameSingleController", "") {}
  void ctor(const pf::Table& params) override;
  std::shared_ptr<GameManagerBase> getGameManager() const override;

 protected:
  std::shared_ptr<SceneRootLayer> createSceneRootLayer(const pf::Table& params) override;
  void initEventListener() override;
  // The answer to a bean-relief claim: the profile and the charge status, or a failure toast.
  void handleResponseBeanRelief(const BusPayload& msg);
  bool checkRelief() override;
  std::optional<int> getReliefAlertId() const override;
  void showModeRelief() override;
};

}  // namespace mj
