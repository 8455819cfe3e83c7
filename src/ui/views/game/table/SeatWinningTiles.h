#pragma once
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "table/seat/SeatWaitWinData.h"
#include "ui/views/game/seat/CardNode.h"

namespace mj {

class BottomHandCardsNode;
class GameSeatLayerBase;

// The winning-tiles panel of the own hand: a tile with a ting mark shows what its throw would wait
// for, and the hand's ting button shows (or hides) what the hand waits for now. The marks' table is
// read from the round once per table action.
class SeatWinningTiles {
 public:
  explicit SeatWinningTiles(GameSeatLayerBase& seat) : seat_(seat) {}

  void handCardsNodeDidSelectedCard(BottomHandCardsNode& row, const CardNodePtr& view);
  void handCardsNodeDidClickedTing(BottomHandCardsNode& row);
  void showTingGroup(const std::vector<std::shared_ptr<SeatWaitWinData>>& tiles, bool showPoints, bool toggle,
                     bool isSingle);
  bool isVisibleTingGroup() const;
  // The points show off single play to a player wearing the item that shows them.
  static bool getShowTingPoints(bool isSingle);
  // A tile with a ting mark has been selected since the last table action.
  bool hasTingDict() const { return tingDict_.has_value(); }
  // A table action makes the marks' table stale.
  void reset() { tingDict_.reset(); }

 private:

  GameSeatLayerBase& seat_;
  std::optional<std::map<int, std::vector<std::shared_ptr<SeatWaitWinData>>>> tingDict_;
};

}  // namespace mj
