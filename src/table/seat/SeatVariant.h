#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/base/Table.h"

namespace mj {

class SeatData;
class DealCardManager;

// The class-level operations of one rule variant: what runs before any round object of the
// variant exists (building the round itself, the per-seat tables of a new game, the tile set).
struct SeatVariant {
  int gameType = 0;
  std::string className;
  // A round model of the variant built from a seat table.
  std::function<std::shared_ptr<SeatData>(const pf::Table& seatTable)> create;
  // One per-seat hand table for each player table, in order.
  std::function<pf::Table(const pf::Table& players)> createPlayerCardsWithPlayers;
  // The tile ids in play, four copies of each.
  std::function<std::vector<int>()> getAllCardId;
  // A new deal manager for one deal; none gives the national-standard one.
  std::function<std::shared_ptr<DealCardManager>()> getDealCardManager;
  // The variant's own new single-play game (uid, game room); none plays the shared one.
  std::function<pf::Table(int uid, const pf::Table& gameRoom)> createSingleGame;
  // What the variant keeps up before each local deal; none for most.
  std::function<void()> willRedeal{};
};

}  // namespace mj
