/*
 * Builds and deals a round on the client, writing everything into one seat table. createSingleGame
 * assembles the players, room and player cards, then hands the table to initAi, which attaches AI
 * parameters to the seats and passes on to dealCards. An existing start table can enter at initAi
 * directly. Dealing reads the parameters stored on the seats a step earlier, so the order matters:
 * without them no seat gets a pre-arranged hand. Tables lacking a playerCards array are left
 * unchanged.
 */
#include "table/seat/SeatLocalGame.h"

#include <optional>
#include <vector>

#include "services/configs/IdConfig.h"
#include "services/models/room/RoomData.h"
#include "table/games/GameRoomData.h"
#include "table/seat/SeatPlayerData.h"
#include "table/ai/AiKParamsManager.h"
#include "table/ai/DealCardManager.h"
#include "rules/mahjongLogic/MjAction.h"
#include "services/utils/DebugSwitches.h"
#include "services/utils/LocalDataKeys.h"
#include "services/utils/Log.h"
#include "services/utils/VKData.h"
#include "services/utils/VKTime.h"
#include "platform/base/Random.h"
#include "platform/base/TableReader.h"

namespace mj {

namespace {

// 1-based; developer builds honour a forced banker index within range.
int bankerIndex(int seats) {
  if constexpr (!kIsRelease) {
    const pf::Table& forced = VKData().contains(kDebugBankerIndex) ? VKData()[kDebugBankerIndex] : pf::Table();
    if (forced.is_number_integer() && forced.get<int>() >= 1 && forced.get<int>() <= seats) return forced.get<int>();
  }
  return pf::random().next(1, seats);
}

int hallOf(const pf::Table& seatTable) {
  const pf::Table room = seatTable.contains("room") ? seatTable["room"] : pf::Table();
  // The key "hall" wins over "hallId", and 0 stands for neither being present.
  return pf::TableReader::fieldOr(room, "hall", pf::TableReader::fieldOr(room, "hallId", 0));
}

// Developer builds may fix the model tile count of every pre-arranged hand.
std::optional<int> debugDealCount() {
  if constexpr (kIsRelease) return std::nullopt;
  const pf::Table& data = VKData();
  const char* key = AiKParamsManager::kAkTestDealCardCount;
  if (!data.contains(key) || !data[key].is_number()) return std::nullopt;
  return data[key].get<int>();
}

}  // namespace

pf::Table SeatLocalGame::createSingleGame(const SeatVariant& variant, int uid, const pf::Table& gameRoom) {
  // Release builds number the game by the current time, other builds at random. initAi passes this
  // number on when it asks for the round's AI parameters.
  const long long gameId = kIsRelease ? VKTime::GetCurrentTime() : pf::random().next(1, 1000000000);
  const pf::Table room = gameRoom.is_object() && gameRoom.contains("room") ? gameRoom["room"] : pf::Table::object();
  const pf::Table players = createPlayersWithGameRoomData(gameRoom);
  // The table names its room only: the game room's stake and variant are in the room's record.
  GameRoomData record(gameRoom);
  const RoomData* roomData = record.getRoomData();
  pf::Table seatRoom = pf::Table::object();
  // The room's own record is preferred. Without one, the hall and room given by the caller are
  // copied as far as they are present.
  if (roomData) {
    seatRoom = {{"hall", roomData->getHallId()}, {"room", roomData->getRoomId()}};
  } else {
    for (const char* key : {"hall", "room"}) {
      if (room.is_object() && room.contains(key)) seatRoom[key] = room[key];
    }
  }
  pf::Table table = {{"uid", uid},
                     {"gameId", gameId},
                     {"status", kSeatPlaying},
                     {"room", seatRoom},
                     {"players", players},
                     {"playerCards", variant.createPlayerCardsWithPlayers(players)}};
  // Must come last, because it reads the game id, room and player cards from the finished table.
  initAi(variant, table);
  return table;
}

pf::Table SeatLocalGame::createPlayersWithGameRoomData(const pf::Table& gameRoom) {
  pf::Table players = pf::Table::array();
  if (!gameRoom.is_object() || !gameRoom.contains("players") || !gameRoom["players"].is_array()) return players;
  for (const pf::Table& table : gameRoom["players"]) {
    const auto checked = SeatPlayerData::read(table);
    SeatPlayerDataPtr player = checked.valueOr(nullptr);
    if (!player) {
      printInfo("SeatLocalGame: a player of the game room is refused: %s", checked.error().c_str());
      // A refused player also gets no hand, since createSingleGame makes the player cards from the
      // list returned here.
      continue;
    }
    players.push_back(player->toTable());
  }
  return players;
}

bool SeatLocalGame::isOwnUid(int uid) {
  // The single-play id is accepted before the stored player id is looked at, so it works with no
  // id stored.
  if (uid == kSelfRobotId) return true;
  const pf::Table& data = VKData();
  return data.contains(kUid) && data[kUid].is_number() && data[kUid].get<long long>() == uid;
}

void SeatLocalGame::initAi(const SeatVariant& variant, pf::Table& seatTable) {
  if (!seatTable.is_object() || !seatTable.contains("playerCards") || !seatTable["playerCards"].is_array()) return;
  pf::Table& seats = seatTable["playerCards"];
  const long long gameId = seatTable.contains("gameId") && seatTable["gameId"].is_number()
                               ? seatTable["gameId"].get<long long>()
                               : 0;
  const pf::Table params =
      AiKParamsManager::getInstance().newAiParams(gameId, hallOf(seatTable), static_cast<int>(seats.size()));
  // The own seat takes the player's entry wherever it sits; the robots take the others in order.
  const pf::Table& list = params["aiParamsList"];
  // Entry 0 is reserved for the own seat, so robots start at 1. With the own player in the third
  // of four seats, the seats receive entries 1, 2, 0, 3. A robot beyond the end of the list is
  // given none here.
  std::size_t nextRobot = 1;
  for (pf::Table& seat : seats) {
    if (isOwnUid(pf::TableReader::fieldOr(seat, "uid", 0))) {
      seat["aiParams"] = list[0];
    } else if (nextRobot < list.size()) {
      seat["aiParams"] = list[nextRobot++];
    }
  }
  dealCards(variant, seatTable, params);
}

void SeatLocalGame::dealCards(const SeatVariant& variant, pf::Table& seatTable, const pf::Table& aiParams) {
  if (!seatTable.is_object() || !seatTable.contains("playerCards") || !seatTable["playerCards"].is_array()) return;
  pf::Table& seats = seatTable["playerCards"];
  const int count = static_cast<int>(seats.size());
  if (count == 0) return;
  // The variant's optional hook runs before the banker is chosen and any tile is dealt, but not
  // for a table without seats.
  if (variant.willRedeal) variant.willRedeal();
  const int banker = bankerIndex(count);

  // The pre-arranged seat, by each seat's own parameters: the first level-1 robot with a deal model
  // ends the search; the own seat with one is taken until such a robot comes after it.
  std::optional<int> dealSeat;
  std::optional<int> dealCount;
  std::optional<int> dealId;
  // If the own seat is first with deal id 7 and a level-1 robot is third with deal id 9, seat 1 is
  // noted, then replaced by seat 3, and the search stops. If that robot sits first, the own seat
  // is never examined. Robots of other levels are passed over.
  for (int i = 0; i < count; ++i) {
    if (!seats[i].contains("aiParams")) continue;
    const pf::Table& entry = seats[i]["aiParams"];
    const int seatDealId = pf::TableReader::fieldOr(entry, "dealId", 0);
    if (seatDealId <= 0) continue;
    const bool own = isOwnUid(pf::TableReader::fieldOr(seats[i], "uid", 0));
    if (!own && pf::TableReader::fieldOr(entry, "level", 0) == 1) {
      // Stored 1-based, the same numbering as the banker index.
      dealSeat = i + 1;
      dealCount = pf::TableReader::fieldOr(aiParams, "robotDealCount", 0);
      dealId = seatDealId;
      break;
    }
    if (own) {
      dealSeat = i + 1;
      // The tile count comes from the round's parameters, with separate values for player and
      // robot, while the deal id comes from the seat's entry.
      dealCount = pf::TableReader::fieldOr(aiParams, "playerDealCount", 0);
      dealId = seatDealId;
    }
  }
  // The forced count applies only once a seat has been chosen; on its own it does not cause a
  // pre-arranged hand.
  if (dealSeat) {
    if (auto forced = debugDealCount()) dealCount = forced;
  }

  std::shared_ptr<DealCardManager> manager =
      variant.getDealCardManager ? variant.getDealCardManager() : std::make_shared<DealCardManager>();
  const DealCardManager::Deal deal =
      manager->newDealCard(variant.getAllCardId(), count, banker, dealSeat, dealCount, dealId);
  for (int i = 0; i < count; ++i) {
    pf::Table& seat = seats[i];
    // The dealt seats are matched to the table's seats by position, so the deal must hold at least
    // as many as were asked for.
    const DealCardManager::SeatDeal& dealt = deal.seats[static_cast<std::size_t>(i)];
    seat["handList"] = dealt.handList;
    seat["dealCards"] = dealt.dealCards;
    seat["dealWinCards"] = dealt.dealWinCards;
    if (dealt.draw) {
      seat["draw"] = *dealt.draw;
    } else {
      // A start table may arrive with a drawn tile from its earlier deal; left in, it would stay
      // on a seat that has drawn nothing in this one.
      seat.erase("draw");
    }
  }
  // The banker index is 1-based, the array 0-based. This runs after the hands are written because
  // the action below carries the banker's drawn tile.
  const pf::Table& bankerSeat = seats[banker - 1];
  const int bid = bankerSeat.value("uid", 0);
  seatTable["bid"] = bid;
  // The banker is both the one acting and the only uid named as next, so play opens with that
  // seat.
  seatTable["lastAction"] = {{"number", 1},
                             {"uid", bid},
                             {"action", MjAction::kGameStart},
                             {"cards", {bankerSeat.contains("draw") ? bankerSeat["draw"] : pf::Table()}},
                             {"nextUids", {bid}}};
}

}  // namespace mj
