/*
 * Makes the start table of a single-play round. createSingleGame copies the room fields, keeps the
 * players that SeatPlayerData accepts and has the variant create the hand records for them; redeal
 * then fills in the tiles, the banker and the opening action. redeal works in place on such a
 * table, so it can also deal an existing one afresh. The tiles left in the wall after the deal are
 * not stored in the table.
 */
#include "app/models/seat/SeatLocalGame.h"

#include <algorithm>
#include <vector>

#include "app/configs/IdConfig.h"
#include "app/models/seat/SeatPlayerData.h"
#include "app/models/seat/mahjongLogic/MjAction.h"
#include "app/utils/DebugSwitches.h"
#include "app/utils/LocalDataKeys.h"
#include "app/utils/Log.h"
#include "app/utils/VKData.h"
#include "app/utils/VKTime.h"
#include "platform/base/Random.h"

namespace mj {

namespace {

constexpr int kHandCount = 13;

// A uniform shuffle of four copies of every tile id in play.
std::vector<int> shuffledWall(const SeatVariant& variant) {
  std::vector<int> wall;
  for (int id : variant.getAllCardId()) wall.insert(wall.end(), 4, id);
  // Fisher-Yates from the end: slot i - 1 swaps with a random slot from 0 to i - 1. Its own slot
  // has to be among the choices, or the shuffle would not be uniform. With 34 ids the wall has 136
  // tiles.
  for (std::size_t i = wall.size(); i > 1; --i) {
    const auto j = static_cast<std::size_t>(pf::random().next(0, static_cast<int>(i) - 1));
    std::swap(wall[i - 1], wall[j]);
  }
  return wall;
}

// 1-based; developer builds honour a forced banker index within range.
int bankerIndex(int seats) {
  if constexpr (!kIsRelease) {
    const pf::Table& forced = VKData().contains(kDebugBankerIndex) ? VKData()[kDebugBankerIndex] : pf::Table();
    if (forced.is_number_integer() && forced.get<int>() >= 1 && forced.get<int>() <= seats) return forced.get<int>();
  }
  return pf::random().next(1, seats);
}

}  // namespace

pf::Table SeatLocalGame::createSingleGame(const SeatVariant& variant, int uid, const pf::Table& gameRoom) {
  const long long gameId = kIsRelease ? VKTime::GetCurrentTime() : pf::random().next(1, 1000000000);
  const pf::Table room = gameRoom.is_object() && gameRoom.contains("room") ? gameRoom["room"] : pf::Table::object();
  const pf::Table players = createPlayersWithGameRoomData(gameRoom);
  pf::Table seatRoom = pf::Table::object();
  // The game type goes with the room, so that the start table builds the variant's round.
  for (const char* key : {"hall", "room", "base", "actionTime", "min", "max", "gameType"}) {
    if (room.is_object() && room.contains(key)) seatRoom[key] = room[key];
  }
  pf::Table table = {{"uid", uid},
                     {"gameId", gameId},
                     {"status", kSeatPlaying},
                     {"room", seatRoom},
                     {"players", players},
                     {"playerCards", variant.createPlayerCardsWithPlayers(players)}};
  // The hand records must be in the table by now, as the deal writes into them.
  initAi(variant, table);
  return table;
}

pf::Table SeatLocalGame::createPlayersWithGameRoomData(const pf::Table& gameRoom) {
  pf::Table players = pf::Table::array();
  if (!gameRoom.is_object() || !gameRoom.contains("players") || !gameRoom["players"].is_array()) return players;
  for (const pf::Table& table : gameRoom["players"]) {
    std::string error;
    SeatPlayerDataPtr player = SeatPlayerData::create(table, &error);
    if (!player) {
      printInfo("SeatLocalGame: a player of the game room is refused: %s", error.c_str());
      // One refused player shortens the list instead of failing the whole game.
      continue;
    }
    players.push_back(player->toTable());
  }
  return players;
}

void SeatLocalGame::initAi(const SeatVariant& variant, pf::Table& seatTable) { redeal(variant, seatTable); }

void SeatLocalGame::redeal(const SeatVariant& variant, pf::Table& seatTable) {
  // Without hand records there is nothing to deal to, and the table stays as it was.
  if (!seatTable.is_object() || !seatTable.contains("playerCards") || !seatTable["playerCards"].is_array()) return;
  pf::Table& seats = seatTable["playerCards"];
  const int count = static_cast<int>(seats.size());
  if (count == 0) return;
  if (variant.willRedeal) variant.willRedeal();
  // bankerIndex counts from 1, the seats array from 0.
  const int banker = bankerIndex(count) - 1;
  std::vector<int> wall = shuffledWall(variant);
  std::size_t next = 0;
  for (int i = 0; i < count; ++i) {
    pf::Table& seat = seats[i];
    const int tiles = i == banker ? kHandCount + 1 : kHandCount;
    // The wall must hold 13 tiles per seat and one more: four seats take 14 + 3 * 13 = 53.
    std::vector<int> hand(wall.begin() + next, wall.begin() + next + tiles);
    next += tiles;
    seat["handList"] = hand;
    seat["dealCards"] = pf::Table::array();
    seat["dealWinCards"] = pf::Table::array();
    if (i == banker) {
      // The banker's fourteenth tile is the draw and also stays in handList.
      seat["draw"] = hand.back();
    } else {
      // On a redeal this seat may still carry the draw from an earlier turn as banker.
      seat.erase("draw");
    }
  }
  const pf::Table& bankerSeat = seats[banker];
  const int bid = bankerSeat.value("uid", 0);
  seatTable["bid"] = bid;
  // The round opens as action 1, the banker's game start with the drawn tile, and nextUids names
  // the banker alone.
  seatTable["lastAction"] = {{"number", 1},
                             {"uid", bid},
                             {"action", MjAction::kGameStart},
                             {"cards", {bankerSeat["draw"]}},
                             {"nextUids", {bid}}};
}

}  // namespace mj
