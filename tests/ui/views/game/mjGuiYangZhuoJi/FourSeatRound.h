#pragma once
#include <cstddef>
#include <vector>

#include "services/ManagerRegistry.h"
#include "services/configs/IdConfig.h"
#include "table/seat/SeatManager.h"
#include "rules/mahjongLogic/MjAction.h"
#include "platform/base/Table.h"
#include "support/HandNotation.h"

namespace mj::seattest {

using testsupport::ids;

// The 13 tiles a seat of the round holds unless the test deals it others.
inline const std::vector<int> kRoundHand = ids("1w 2w 3w 4w 5w 6w 7w 8w 9w 2s 3s 4s 5s");

// Starts a single-play round of that game through the seat manager: four seats, the own one first
// and the banker, then the robots on its right, top and left (-1001, -1002, -1003).
inline void startFourSeatRound(int gameType, const std::vector<int>& ownHand = kRoundHand,
                               const std::vector<int>& otherHand = kRoundHand) {
  const std::vector<int> uids = {kSelfRobotId, -1001, -1002, -1003};
  pf::Table players = pf::Table::array(), cards = pf::Table::array();
  for (std::size_t i = 0; i < uids.size(); ++i) {
    players.push_back({{"uid", uids[i]}, {"isRobot", i != 0}, {"online", true}});
    cards.push_back({{"uid", uids[i]}, {"ready", true}, {"handList", i == 0 ? ownHand : otherHand}});
  }
  gMgr().getSeatManager()->onPublishStart({{"bid", uids[0]},
                                           {"status", kSeatPlaying},
                                           {"gameId", 99},
                                           {"room", {{"hall", 102}, {"room", 1021}, {"base", 1}, {"gameType", gameType}}},
                                           {"players", players},
                                           {"playerCards", cards},
                                           {"lastAction", {{"action", MjAction::kGameStart}, {"number", 1}}}});
}

}  // namespace mj::seattest
