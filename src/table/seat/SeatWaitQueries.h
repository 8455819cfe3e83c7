#pragma once
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "table/seat/SeatWaitWinData.h"
#include "rules/mahjongLogic/CardData.h"

namespace mj {

class SeatData;

// What the seats wait on and who may take a tile: a seat's waits scored by the round's family and
// counted against the wall (as the hand stands, and for each discard), the other seats still in
// play and those that may claim or win on a tile, and whether a seat's ting came with its first
// discard.
class SeatWaitQueries {
 public:
  explicit SeatWaitQueries(const SeatData& round) : round_(round) {}
  SeatWaitQueries(const SeatWaitQueries&) = delete;
  SeatWaitQueries& operator=(const SeatWaitQueries&) = delete;

  // The seat's waits with their points and the copies it cannot see; none without waits.
  std::optional<std::vector<std::shared_ptr<SeatWaitWinData>>> getPlayerCardsWaitWinArrWithUid(int uid) const;
  // For each discard that leaves the seat waiting, its waits as above; the counts are the unseen
  // copies only when unseenOnly. The hand is left as it was found. None without such discards.
  std::optional<std::map<int, std::vector<std::shared_ptr<SeatWaitWinData>>>> getPlayerCardsTingDictWithUid(
      int uid, bool unseenOnly) const;

  // The other seats; those still playing that have not won; those that have not given up.
  std::vector<int> getOtherUids(int uid) const;
  std::vector<int> getOtherNotWinAndPlayUids(int uid) const;
  std::vector<int> getOtherPlayUids(int uid) const;
  // The other seats that may answer the tile of `uid` (see SeatPlayerCardsData::isEnableShang),
  // exceptUid left out.
  std::vector<int> getOtherEnableShangUids(int uid, int lastActionKind, const CardDataPtr& card,
                                           std::optional<int> exceptUid, std::optional<int> kind) const;
  std::vector<int> getOtherEnableWinUids(int uid, const CardDataPtr& card, int kind) const;
  // The seat declared ting with its first discard and no seat before it, back to the banker, had
  // its first discard claimed.
  bool isTianTingWithUid(int uid) const;

 private:
  const SeatData& round_;
};

}  // namespace mj
