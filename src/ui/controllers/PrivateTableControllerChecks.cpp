// The money checks of the private table (hearts, gold and debt) and the series setting they guard:
// the host's choice in the setup dialog and a seated player's answer in the confirmation dialog.
// Hearts, gold and diamonds are always the amounts the server last reported.
#include "ui/controllers/PrivateTableController.h"

#include <algorithm>

#include "platform/base/TableReader.h"
#include "services/ManagerRegistry.h"
#include "services/models/goods/GoodsManager.h"
#include "services/models/room/RoomManager.h"
#include "services/models/user/UserManager.h"
#include "services/utils/LocalDataKeys.h"
#include "services/utils/VKData.h"
#include "table/games/gamePrivate/PrivateHallManager.h"
#include "table/games/gamePrivate/PrivateManager.h"
#include "ui/views/private/PrivateAlertRootLayer.h"
#include "ui/views/private/table/PrivateTableUiLayer.h"

namespace mj {

namespace {

using pf::TableReader;

long long ownGold() { return gMgr().getUserManager()->getGold().value_or(0); }
long long ownDiamonds() { return gMgr().getUserManager()->getDiamond().value_or(0); }
long long ownHearts() { return gMgr().getPrivateHallManager()->getHeart().value_or(0); }
bool autoPayOn() { return TableReader::fieldOr(VKData(), kAutoPay, true); }

// The room of the series the host set.
const RoomData* seriesRoom(const PrivateManager& rooms) {
  return gMgr().getRoomManager()->getRoomWithRoomId(TableReader::fieldAs<int>(rooms.getSettingGameInfo(), "roomId"));
}

}  // namespace

bool PrivateTableController::checkHeartPasses(long long needed, long long held) {
  if (held >= needed) return true;
  const long long shortfall = needed - held;
  const auto alerts = getPrivateAlertRootLayer();
  const long long diamonds = ownDiamonds();
  if (diamonds / kDiamondsPerHeart < shortfall) {
    // The offer covers the dearer of the heart goods' price and what auto-pay would spend, so
    // that after buying the same action passes.
    const auto goods = gMgr().getGoodsManager()->getGoodsWithDeltaHeart(shortfall);
    const long long price = goods ? goods->getDiamond() : 0;
    if (alerts) alerts->showDiamondNoEnoughAlertLayer(std::max(price, shortfall * kDiamondsPerHeart));
    return false;
  }
  // Enough diamonds: the server buys the missing hearts itself when auto-pay is on.
  if (autoPayOn()) return true;
  if (alerts) alerts->showHeartNoEnoughAlertLayer(needed);
  return false;
}

bool PrivateTableController::checkOweStops() {
  const long long owe = getPrivateManager()->getOwe(selfUid());
  if (owe <= 0) return false;
  const long long gold = ownGold();
  if (const auto alerts = getPrivateAlertRootLayer()) {
    // Only gold that covers the debt can settle it; short of that the dialog says so.
    gold >= owe ? alerts->showOweAlertLayer(gold, owe) : alerts->showOweNotEoughAlertLayer(gold, owe);
  }
  return true;
}

// The own record's gold is already net of the debt.
bool PrivateTableController::checkTurnContinueGoldPasses() {
  const auto rooms = getPrivateManager();
  const auto own = rooms->getPlayerData(selfUid());
  const long long gold = own ? own->getGold() : 0;
  const long long owe = own ? own->getOwe() : 0;
  const long long lack = owe - gold;
  if (lack > 0) {
    const RoomData* room = seriesRoom(*rooms);
    const long long base = room ? room->getBase() : 0;
    if (const auto alerts = getPrivateAlertRootLayer()) {
      alerts->showGoldNoEnoughAlertLayer(ownGold() + std::max(base, lack), "牌友房-破产");
    }
    return false;
  }
  return !checkOweStops();
}

void PrivateTableController::offerGoldForNextGame() {
  const auto rooms = getPrivateManager();
  const RoomData* room = seriesRoom(*rooms);
  const auto alerts = getPrivateAlertRootLayer();
  if (room && alerts) alerts->showGoldNoEnoughAlertLayer(room->getMin() + rooms->getOwe(selfUid()), "牌友房-破产");
}

// ---- the host's setting ----

bool PrivateTableController::confirmGameSetting(const pf::Table& choice) {
  const auto rooms = getPrivateManager();
  const int games = TableReader::fieldOr(choice, "gameNum", 0);
  long long needed = static_cast<long long>(rooms->getPlayCostConfig()) * games;
  if (TableReader::fieldOr(choice, "payType", kEachPays) == kHostPaysAll) {
    needed *= rooms->getPlayerCount().value_or(PrivateManager::kDeskSize);
  }
  const RoomData* room = gMgr().getRoomManager()->getRoomWithRoomId(TableReader::fieldAs<int>(choice, "roomId"));
  // Without a round count or a room there is nothing to send.
  if (games <= 0 || !room) return false;
  if (!checkHeartPasses(needed, ownHearts())) return false;
  const long long owe = rooms->getOwe(selfUid());
  if (ownGold() - owe < room->getMin()) {
    if (const auto alerts = getPrivateAlertRootLayer()) {
      alerts->showGoldNoEnoughAlertLayer(room->getMin() + owe, "牌友房-牌局设定-金币不足");
    }
    return false;
  }
  if (checkOweStops()) return false;
  // The checks passed: the dialog closes whether or not the setting goes out (without the
  // connection the re-entry after the reconnect redraws the desk).
  rooms->requestSettingGameInfo(choice);
  return true;
}

// The dialog closes at once.
void PrivateTableController::gameSettingClickedClose(GameSettingAlertLayer& dialog) {
  dialog.hide(false);
  const auto ui = getPrivateUiLayer();
  if (ui && ui->getTurnStartButton()) ui->getTurnStartButton()->setVisible(true);
}

void PrivateTableController::gameSettingClickedConfirm(GameSettingAlertLayer& dialog, const pf::Table& choice) {
  if (confirmGameSetting(choice)) dialog.hide(false);
}

// ---- a seated player's answer ----

void PrivateTableController::saveAutoPay(bool autopay) {
  if (autopay == autoPayOn()) return;
  if (getPrivateManager()->requestPrivateSettingRoom(selfUid(), std::nullopt, std::nullopt, autopay).ok) {
    VKData()[kAutoPay] = autopay;
  }
}

bool PrivateTableController::agreeGameSetting(bool autopay, long long targetHeart, long long targetGold) {
  saveAutoPay(autopay);
  const auto rooms = getPrivateManager();
  if (GameSettingConfirmAlertLayer::eachPays(rooms->getSettingGameInfo()) && !checkHeartPasses(targetHeart, ownHearts())) return false;
  if (ownGold() < targetGold) {
    if (const auto alerts = getPrivateAlertRootLayer()) alerts->showGoldNoEnoughAlertLayer(targetGold, "牌友房-牌局开局时-金币不足");
    return false;
  }
  if (checkOweStops()) return false;
  rooms->requestDealSettingInfo(true);
  return true;
}

void PrivateTableController::refuseGameSetting(bool autopay) {
  saveAutoPay(autopay);
  getPrivateManager()->requestDealSettingInfo(false);
}

namespace {

bool boxTicked(const GameSettingConfirmAlertLayer& dialog) {
  const auto& box = dialog.getConfirmButton();
  return box ? box->getConfirm() : autoPayOn();
}

}  // namespace

void PrivateTableController::gameSettingConfirmConfirmClicked(GameSettingConfirmAlertLayer& dialog) {
  if (agreeGameSetting(boxTicked(dialog), dialog.getTargetHeart(), dialog.getTargetGold())) dialog.hide(false);
}

void PrivateTableController::gameSettingConfirmRefuseClicked(GameSettingConfirmAlertLayer& dialog) {
  const bool autopay = boxTicked(dialog);
  dialog.hide(false);
  refuseGameSetting(autopay);
}

}  // namespace mj
