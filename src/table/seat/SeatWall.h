#pragma once
#include <cstddef>
#include <map>
#include <memory>
#include <optional>

#include "rules/mahjongLogic/CardData.h"

namespace mj {

class SeatData;
class SeatPlayerCardsData;

// The wall of one round: the tiles in play that no seat holds or shows (counted on first use and
// then kept as tiles are drawn), and what a controlled draw must not give the drawer.
class SeatWall {
 public:
  explicit SeatWall(const SeatData& round) : round_(round) {}
  SeatWall(const SeatWall&) = delete;
  SeatWall& operator=(const SeatWall&) = delete;

  // Four copies of every tile id the round plays.
  CardDataArr getAllCardData() const;
  const CardDataArr& getRemainCardDataArr() const;
  std::size_t getRemainCount() const { return getRemainCardDataArr().size(); }
  int getRemainCountWithCardId(int id) const;
  // The tiles still in the wall, for the compass. A restored table gives no other seat's hand, so
  // the unseen tiles hold those hands too; a hidden hand is counted by its size instead: 13 less
  // three a meld, one more while its seat holds the turn's tile.
  int getWallCount() const;
  // The unseen copies plus those in the other seats' hands: what the seat cannot see.
  int getRemainShowCountWithCardId(int uid, int id) const;
  // The tile of the next draw: the wanted id while a copy is unseen, else a random unseen one;
  // none when the wall is exhausted. Nothing is removed here.
  std::optional<int> getOneRemainCardId(int wanted = 0) const;
  void removeRemainCard(int id);
  // Puts one unseen tile, picked at random, straight onto the seat's discards; false when no tile
  // is unseen or the uid is not seated.
  bool drawAndDiscardOneCardForWeakGame(int uid);

  // Tile id -> copies the drawer may not be given: the missing model tiles and reserved winning
  // tiles of the first seat with a pre-arranged robot deal (none when that is the own seat or the
  // drawer itself); with barOwnWaits the drawer also gets no copy of its own winning tiles then.
  std::map<int, int> dealModelBarredMap(const std::shared_ptr<SeatPlayerCardsData>& drawer, bool barOwnWaits) const;

 private:
  int hiddenHandCount(const SeatPlayerCardsData& seat) const;

  const SeatData& round_;
  mutable std::optional<CardDataArr> remainCardDataArr_;
};

}  // namespace mj
