/*
 * Answers the statistics from the live managers at the moment of each call and caches nothing. The
 * getters for the player, arena, ranked-match, private and card-friend managers ask hasManager
 * first and give an empty table, null or nullopt when the manager does not exist. didSettle runs
 * the other way: it adapts a settled round's room fields and passes them to AiKParamsManager, the
 * object that also answers getK and getTodayGameCount.
 */
#include "app/GameAppSTContext.h"

#include "services/AppServices.h"
#include "services/ManagerRegistry.h"
#include "services/models/rankmatch/RankmatchManager.h"
#include "services/models/room/RoomData.h"
#include "table/games/gameArena/GameArenaManager.h"
#include "table/games/gamePrivate/CardFriendManager.h"
#include "table/games/gamePrivate/PrivateHallManager.h"
#include "table/games/gamePrivate/PrivateManager.h"
#include "table/seat/SeatManager.h"
#include "table/ai/AiKParamsManager.h"
#include "services/models/user/UserManager.h"
#include "services/network/SocketClient.h"
#include "ui/scenes/SceneBase.h"
#include "platform/engine/Director.h"
#include "platform/base/TableReader.h"

namespace mj {

// Asking never creates the player manager: before it exists no balance is known.
std::optional<std::int64_t> GameAppSTContext::getGold() const {
  return gMgr().hasManager(kUserManagerPath) ? gMgr().getUserManager()->getGold() : std::nullopt;
}

std::optional<std::int64_t> GameAppSTContext::getDiamond() const {
  return gMgr().hasManager(kUserManagerPath) ? gMgr().getUserManager()->getDiamond() : std::nullopt;
}

std::string GameAppSTContext::getSceneName() const {
  auto* scene = dynamic_cast<SceneBase*>(pf::Director::getInstance().getRunningScene().get());
  // With no running scene, or one that is not a SceneBase, the base class's answer stands.
  return scene ? scene->getSceneName() : STContext::getSceneName();
}

bool GameAppSTContext::getIsLogin() const { return appServices().getIsLogin(); }

std::int64_t GameAppSTContext::getCurrentRoomId() const {
  const pf::Table& room = gMgr().getSeatManager()->getRoomData();
  // A room that is not an object takes end(), and so falls into the same case as a missing key.
  auto id = room.is_object() ? room.find("room") : room.end();
  // 0 stands for no known room. The id must be stored as an integer; a string such as "12" also
  // gives 0.
  return id != room.end() && id->is_number_integer() ? id->get<std::int64_t>() : 0;
}

std::optional<bool> GameAppSTContext::getNetDelayStatus() const { return gSocketClient().getNetDelayStatus(); }

pf::Table GameAppSTContext::getK() const { return AiKParamsManager::getInstance().getK(); }

pf::Table GameAppSTContext::getTodayGameCount() const { return AiKParamsManager::getInstance().getTodayGameCount(); }

// Asking creates none of the private managers: before they exist nothing is known.
pf::Table GameAppSTContext::getArenaGameInfo() const {
  if (!gMgr().hasManager(kGameArenaManagerPath)) return pf::Table::object();
  return gMgr().getGameArenaManager()->getArenaGameInfo();
}

pf::Table GameAppSTContext::getRankmatchProfile() const {
  if (!gMgr().hasManager(kRankmatchManagerPath)) return pf::Table::object();
  const auto profile = gMgr().getRankmatchManager()->getProfileData();
  pf::Table fields = pf::Table::object();
  // A player signed up for no round, or without a place yet, has neither.
  if (profile && profile->getRoundId() > 0) fields["roundId"] = profile->getRoundId();
  // Unset values are left out, not sent as 0: round 7 with rank 0 yields only roundId 7.
  if (profile && profile->getRank() > 0) fields["rank"] = profile->getRank();
  return fields;
}

std::optional<std::int64_t> GameAppSTContext::getPrivateHallOwe() const {
  if (!gMgr().hasManager(kPrivateHallManagerPath)) return std::nullopt;
  return gMgr().getPrivateHallManager()->getOwe();
}

// A null table, unlike the empty object of the arena and ranked-match getters, marks the missing
// manager.
pf::Table GameAppSTContext::getPrivateHostId() const {
  if (!gMgr().hasManager(kPrivateManagerPath)) return nullptr;
  return gMgr().getPrivateManager()->getHostId();
}

pf::Table GameAppSTContext::getPrivateCurGameInfo() const {
  if (!gMgr().hasManager(kPrivateManagerPath)) return nullptr;
  const pf::Table& game = gMgr().getPrivateManager()->getCurGameInfo();
  // Callers get null both without a manager and without a current game, so they need to test only
  // one case.
  if (!game.is_object()) return nullptr;
  return {{"gameId", pf::TableReader::field(game, "gameId")}, {"roundId", pf::TableReader::field(game, "roundId")}};
}

std::optional<std::int64_t> GameAppSTContext::getCardFriendCount() const {
  if (!gMgr().hasManager(kCardFriendManagerPath)) return std::nullopt;
  return gMgr().getCardFriendManager()->getCardFriendCount();
}

void GameAppSTContext::didSettle(int winStatus, std::int64_t goldBefore, std::int64_t deltaGold,
                                 const pf::Table& roomData) {
  // The seat driver names the hall and the room "hall" and "room"; the room records "hallId".
  pf::Table row = roomData.is_object() ? roomData : pf::Table::object();
  // Fills the name only where it is absent: hall 3 and room 12 add hallId 3 and roomId 12, while a
  // hallId already present wins. The short names stay in the row.
  if (!row.contains("hallId") && row.contains("hall")) row["hallId"] = row["hall"];
  if (!row.contains("roomId") && row.contains("room")) row["roomId"] = row["room"];
  // The gold amounts become doubles, which hold whole numbers exactly up to 2^53.
  AiKParamsManager::getInstance().didSettle(winStatus, static_cast<double>(goldBefore), static_cast<double>(deltaGold),
                                            RoomData::fromTable(row));
}

}  // namespace mj
