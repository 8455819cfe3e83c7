#pragma once
// Sichuan rounds for the tests: four seats (the own single-play seat -1000 and robots -1001 to
// -1003 in seat order), base 100, each seat's gold, hand and void suit given.
#include <memory>
#include <vector>

#include "services/configs/IdConfig.h"
#include "table/seat/SeatRoundFixture.h"
#include "table/seat/SeatVariantRegistry.h"
#include "rules/mahjongLogic/MjGameType.h"
#include "table/seat/mjSiChuan/SiChuanSeatData.h"

namespace mj::test {

inline constexpr int kSelf = -1000, kRight = -1001, kTop = -1002, kLeft = -1003;
inline constexpr int kSingleHall = 102, kPrivateHall = 402;

struct SiChuanSeat {
  int uid;
  long long gold = 1000;
  std::vector<int> hand = {};
  int lack = 0;
};

class SiChuanRoundTest : public SeatRoundTest {
 protected:
  void SetUp() override {
    SeatRoundTest::SetUp();
    SeatVariantRegistry::reset();
  }

  // A round of the game type in play (status kSeatPlaying unless given), banker `bid`; every seat
  // but `own` is a robot.
  static std::shared_ptr<SiChuanSeatData> round(int gameType, const std::vector<SiChuanSeat>& seats, int bid,
                                                pf::Table lastAction, int status = kSeatPlaying,
                                                int hall = kSingleHall, int own = kSelf) {
    pf::Table players = pf::Table::array();
    pf::Table cards = pf::Table::array();
    int position = 1;
    for (const SiChuanSeat& seat : seats) {
      players.push_back({{"uid", seat.uid}, {"isRobot", seat.uid != own}, {"gold", seat.gold}, {"position", position}});
      pf::Table hand = {{"uid", seat.uid}, {"isRobot", seat.uid != own}, {"ready", true}, {"position", position},
                        {"handList", seat.hand}};
      if (seat.lack > 0) hand["lack"] = seat.lack;
      cards.push_back(hand);
      ++position;
    }
    pf::Table table = {{"bid", bid},
                       {"status", status},
                       {"gameId", 7},
                       {"room", {{"hall", hall}, {"room", hall * 10 + 1}, {"base", 100}, {"gameType", gameType}}},
                       {"players", players},
                       {"playerCards", cards},
                       {"lastAction", std::move(lastAction)}};
    return std::dynamic_pointer_cast<SiChuanSeatData>(SeatVariantRegistry::createSeatData(gameType, table));
  }

  static std::vector<SiChuanSeat> fourSeats(long long gold = 1000) {
    return {{kSelf, gold}, {kRight, gold}, {kTop, gold}, {kLeft, gold}};
  }

  // A win action: one win record per {winner, multiple}; the payer is the discarder (or the
  // winner itself for a self-draw).
  static SeatActionDataPtr winAction(int kind, int fromUid, const std::vector<std::pair<int, int>>& winners,
                                     int tile, int number = 5) {
    pf::Table list = pf::Table::array();
    for (const auto& [uid, multiple] : winners) {
      list.push_back({{"action", kind}, {"uid", uid}, {"fromUid", fromUid}, {"allPoint", multiple},
                      {"points", {1017}}});
    }
    pf::Table table = {{"action", kind}, {"uid", winners.front().first}, {"fromUid", fromUid},
                       {"cards", {tile}},  {"number", number}};
    if (winners.size() == 1) {
      table["hu"] = list[0];
    } else {
      table["huList"] = list;
    }
    return SeatActionData::create(table);
  }

  static SeatActionDataPtr kongAction(int kind, int uid, int tile, int fromUid = 0, int number = 5) {
    pf::Table table = {{"action", kind}, {"uid", uid}, {"cards", {tile, tile, tile, tile}}, {"number", number}};
    if (fromUid) table["fromUid"] = fromUid;
    return SeatActionData::create(table);
  }
};

}  // namespace mj::test
