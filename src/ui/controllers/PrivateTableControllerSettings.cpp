// The table's side of the room settings dialog: opening it with the room's series setting, the
// save prompt on a close with changes, and ending the series from the host's page.
#include "ui/controllers/PrivateTableController.h"

#include "table/games/gamePrivate/PrivateManager.h"
#include "ui/views/private/PrivateAlertRootLayer.h"

namespace mj {

// The player's defaults with the series' rounds, pay type and room, and the play cost that prices
// the series in hearts.
void PrivateTableController::openSettingDialog(bool isHost) {
  const auto rooms = getPrivateManager();
  const auto defaults = rooms->getDefaultSettingInfo();
  pf::Table setting = defaults ? defaults->totable() : pf::Table::object();
  const pf::Table& current = rooms->getSettingGameInfo();
  for (const char* key : {"roundNum", "payType", "roomId"}) {
    if (current.is_object() && current.contains(key)) setting[key] = current[key];
  }
  if (const auto alerts = getPrivateAlertRootLayer()) {
    alerts->showSettingAlertLayer({{"isHost", isHost}, {"settingData", setting}, {"playCost", rooms->getPlayCostConfig()}});
  }
}

void PrivateTableController::settingAlertLayerSaveData() {
  if (const auto alerts = getPrivateAlertRootLayer()) alerts->showPrivateSaveGameAlertLayer();
}

// Only a series that is playing, paused or between its rounds can be ended.
void PrivateTableController::gameProcessFinishTurnOnClicked(AlertLayerBase&) {
  if (!isSeriesRunning()) return toast("牌局未在进行中，无法结束");
  getPrivateManager()->requestFinishTurn();
}

}  // namespace mj
