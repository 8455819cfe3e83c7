#pragma once
#include <memory>
#include <optional>

#include "ui/controllers/GameControllerBase.h"

namespace mj {

// The controller of the online gold table: the table base over the online mode manager, with its
// relief in gold, automatic re-login after a lost connection, and gold seat errors answered like a
// press of the change-table button.
class GameOnlineController : public GameControllerBase {
 public:
  GameOnlineController() : GameControllerBase("GameOnlineController", "") {}
  void ctor(const pf::Table& params) override;
  std::shared_ptr<GameManagerBase> getGameManager() const override;
  // After the base: drops the gift packages' pending luck-turn offer and the refused-recharge mark.
  void onExitTransitionStart() override;

 protected:
  std::shared_ptr<SceneRootLayer> createSceneRootLayer(const pf::Table& params) override;
  void handleSeatError(const BusPayload& msg) override;
  bool checkRelief() override;
  std::optional<int> getReliefAlertId() const override;
  void showModeRelief() override;
};

}  // namespace mj
