/*
 * Fits the shared table controller to online play by supplying the online manager, its root layer
 * and the gold relief. Seat errors about gold are turned into a press on the start menu, and
 * leaving the screen clears two marks in the package manager.
 */
#include "ui/controllers/GameOnlineController.h"

#include "services/ManagerRegistry.h"
#include "services/configs/AlertIdConfig.h"
#include "table/games/gameOnline/GameOnlineManager.h"
#include "services/models/package/PackageManager.h"
#include "services/models/relief/ReliefManager.h"
#include "services/network/NetCode.h"
#include "ui/uikit/AlertRootLayer.h"
#include "ui/views/game/table/GameOnlineRootLayer.h"
#include "ui/views/reward/RewardAlertOpeners.h"

namespace mj {

void GameOnlineController::ctor(const pf::Table& params) {
  GameControllerBase::ctor(params);
  // Set after the base has run, so this value stands whatever the base chose.
  setEnableAutoLogin(true);
}

std::shared_ptr<GameManagerBase> GameOnlineController::getGameManager() const { return gMgr().getGameOnlineManager(); }

std::shared_ptr<SceneRootLayer> GameOnlineController::createSceneRootLayer(const pf::Table& /*params*/) {
  auto root = LayerBase::create<GameOnlineRootLayer>(getGameManager());
  root->initLayout();
  return root;
}

void GameOnlineController::onExitTransitionStart() {
  GameControllerBase::onExitTransitionStart();
  auto packages = gMgr().getPackageManager();
  packages->setZhuanYunPackageAlertInfo(nullptr);
  packages->setIsDidAtSeatRefusedBrokeRecharge(false);
}

void GameOnlineController::handleSeatError(const BusPayload& msg) {
  GameControllerBase::handleSeatError(msg);
  const auto found = msg.data.is_object() ? msg.data.find("code") : msg.data.end();
  // The base has handled the message by now; a payload without an integer code gets nothing more.
  if (!msg.data.is_object() || found == msg.data.end() || !found->is_number_integer()) return;
  const int code = found->get<int>();
  // Seat errors other than these three about gold keep the base's answer alone.
  if (code != NetCode::SEAT::LACK_OF_GOLD && code != NetCode::SEAT::TOO_MUCH_GOLD && code != NetCode::SEAT::GOLD_MISMATCHING) return;
  auto root = getTableRootLayer();
  // The handler takes the menu by reference, so each link to it is checked before it is
  // dereferenced.
  if (root && root->getUiLayer() && root->getUiLayer()->getStartMenu()) {
    root->getUiLayer()->startMenuNodeDidClickedChange(*root->getUiLayer()->getStartMenu());
  }
}

bool GameOnlineController::checkRelief() { return gMgr().getReliefManager()->checkNetRelief(); }

std::optional<int> GameOnlineController::getReliefAlertId() const { return AlertId::kGoldRelief; }

void GameOnlineController::showModeRelief() {
  if (auto alerts = getAlertRootLayer()) RewardAlertOpeners(*alerts).showNetRelief();
}

}  // namespace mj
