/*
 * Fits the shared table controller to single play by supplying its manager, root layer and bean
 * relief. A claim's answer arrives as a bus message registered in initEventListener and ends in
 * handleResponseBeanRelief, which refreshes the screen or shows a toast.
 */
#include "ui/controllers/GameSingleController.h"

#include "services/ManagerRegistry.h"
#include "services/configs/AlertIdConfig.h"
#include "table/games/gameSingle/GameSingleManager.h"
#include "services/models/relief/ReliefManager.h"
#include "services/network/NetCode.h"
#include "ui/uikit/AlertRootLayer.h"
#include "services/utils/MsgManager.h"
#include "ui/views/ToastRootLayer.h"
#include "ui/views/game/table/GameSingleRootLayer.h"
#include "ui/views/reward/RewardAlertOpeners.h"

namespace mj {

void GameSingleController::ctor(const pf::Table& params) {
  GameControllerBase::ctor(params);
  // Both switches follow the base call, so the base cannot overwrite them.
  setEnableAutoLogin(false);
  setNeedShowNetworkError(false);
}

std::shared_ptr<GameManagerBase> GameSingleController::getGameManager() const { return gMgr().getGameSingleManager(); }

std::shared_ptr<SceneRootLayer> GameSingleController::createSceneRootLayer(const pf::Table& /*params*/) {
  auto root = LayerBase::create<GameSingleRootLayer>(getGameManager());
  root->initLayout();
  return root;
}

void GameSingleController::initEventListener() {
  GameControllerBase::initEventListener();
  // Registered on top of the base's own listeners, which the call above keeps.
  regMsg(this, [this](const std::string&, const BusPayload& msg) { handleResponseBeanRelief(msg); },
         "onSingleBeanRelief");
}

void GameSingleController::handleResponseBeanRelief(const BusPayload& msg) {
  const auto found = msg.data.is_object() ? msg.data.find("code") : msg.data.end();
  // A payload that is no object, or whose code is missing or not a number, counts as a failed
  // claim.
  const bool ok = msg.data.is_object() && found != msg.data.end() && found->is_number() && found->get<int>() == NetCode::OK;
  if (!ok) {
    addToast(kBeanReliefFailedToast, ToastRootLayer::kDefaultDuration);
    return;
  }
  reloadProfile();
  if (auto root = getTableRootLayer()) root->checkChargeStatus();
  // The cast gives null both for no root and for a root of another type, so the beans are redrawn
  // only on a single-play table.
  if (auto single = std::dynamic_pointer_cast<GameSingleRootLayer>(getTableRootLayer())) single->reloadSelfBeans();
}

bool GameSingleController::checkRelief() { return gMgr().getReliefManager()->checkSingleRelief(); }

std::optional<int> GameSingleController::getReliefAlertId() const { return AlertId::kBeanRelief; }

void GameSingleController::showModeRelief() {
  if (auto alerts = getAlertRootLayer()) RewardAlertOpeners(*alerts).showSingleRelief();
}

}  // namespace mj
