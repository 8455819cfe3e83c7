/*
 * Forwards what the feature models ask to the manager that owns the answer. It keeps no state:
 * managers are fetched from the registry at each call, so a replaced manager is picked up, but the
 * one needed must be obtainable at that moment because the results are used without a null check.
 * Gold goes to the online, arena and seat managers, beans to the robot manager, and the luck calls
 * to the AiKParamsManager singleton.
 */
#include "table/TableEngineHostBinding.h"

#include "services/ManagerRegistry.h"
#include "table/ai/AiKParamsManager.h"
#include "table/games/gameArena/GameArenaManager.h"
#include "table/games/gameOnline/GameOnlineManager.h"
#include "table/games/gamePrivate/PrivateHallManager.h"
#include "table/robot/RobotManager.h"
#include "table/seat/SeatData.h"
#include "table/seat/SeatManager.h"

namespace mj {

std::int64_t TableEngineHostBinding::getSelfSettleGold() { return gMgr().getGameOnlineManager()->getSelfSettleGold(); }

int TableEngineHostBinding::getWeakGameId() { return gMgr().getGameOnlineManager()->getWeakGameId(); }

std::optional<long long> TableEngineHostBinding::getMinGold() { return gMgr().getGameOnlineManager()->getMinGold(); }

void TableEngineHostBinding::restoreSeatData() { gMgr().getGameOnlineManager()->restoreSeatData(); }

// Saving an empty value is how the stored weak game is cleared; there is no separate call for it
// here.
void TableEngineHostBinding::clearWeakGame() { gMgr().getGameOnlineManager()->saveWeakGame(std::nullopt); }

// Resets the seat data and the players of the online manager only; the arena and seat managers are
// not touched.
void TableEngineHostBinding::clearTable() {
  auto online = gMgr().getGameOnlineManager();
  online->initSeatData();
  online->clearPlayer();
}

std::optional<int> TableEngineHostBinding::getEnterMostHall() { return gMgr().getGameOnlineManager()->getEnterMostHall(); }

// The online and the arena manager are both told the new amount; updating just one would leave the
// other with the old gold.
void TableEngineHostBinding::updateProfileGold(std::int64_t gold) {
  gMgr().getGameOnlineManager()->updateProfileGold(gold);
  gMgr().getGameArenaManager()->updateProfileGold(gold);
}

void TableEngineHostBinding::requestRestore(int uid) { gMgr().getSeatManager()->requestRestore(uid); }

// Adds to the gold the seated player has now, so a negative amount takes away: 500 with -200
// becomes 300. Without seat data, or when the uid has no player there, nothing happens.
void TableEngineHostBinding::addSeatGold(int uid, std::int64_t gold) {
  const auto& seat = gMgr().getSeatManager()->getSeatData();
  if (!seat) return;
  if (auto player = seat->getPlayerDataWithUid(uid)) player->setGold(player->getGold() + gold);
}

void TableEngineHostBinding::setPrivateHeart(int heart) { gMgr().getPrivateHallManager()->setHeart(heart); }

long long TableEngineHostBinding::getBean() { return gMgr().getRobotManager()->getBean(); }

void TableEngineHostBinding::setBean(long long bean) { gMgr().getRobotManager()->setBean(bean); }

void TableEngineHostBinding::addBean(long long amount, int uid) { gMgr().getRobotManager()->addBean(amount, uid); }

void TableEngineHostBinding::setBeanWithDict(const pf::Table& dict) { gMgr().getRobotManager()->setBeanWithDict(dict); }

// Reads the same robot record that TableHosts gives SeatPlayerData as its reader, so the feature
// models and a single-play seat see the same money.
std::optional<pf::Table> TableEngineHostBinding::getSingleGamePlayerTable(int uid) {
  return gMgr().getRobotManager()->getSingleGamePlayerTable(uid);
}

void TableEngineHostBinding::initGame() { AiKParamsManager::getInstance().initGame(); }

// An absent goods id or amount is passed on as absent, not replaced by 0.
void TableEngineHostBinding::didCharge(std::optional<int> goodsId, std::optional<double> amount) {
  AiKParamsManager::getInstance().didCharge(goodsId, amount);
}

void TableEngineHostBinding::didLogin() { AiKParamsManager::getInstance().didLogin(); }

double TableEngineHostBinding::getLuckK() { return AiKParamsManager::getInstance().getK(); }

int TableEngineHostBinding::getRandomControlDealId() {
  return AiKParamsManager::getInstance().getRandomControlDealId();
}

}  // namespace mj
