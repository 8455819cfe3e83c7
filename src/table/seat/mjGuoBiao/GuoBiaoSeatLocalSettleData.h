#pragma once
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "table/seat/SeatActionData.h"
#include "table/seat/SeatLocalSettleData.h"
#include "table/seat/SeatWinData.h"

namespace mj {

class SeatData;

// The settlement record of the national-standard rounds, built from the finished round: who won
// with which patterns, who pays whom, each seat's label and, when the round's money is tracked on
// the client, the gold that moves.
class GuoBiaoSeatLocalSettleData : public SeatLocalSettleData {
 public:
  using IntMap = std::map<int, long long>;
  using NameMap = std::map<int, std::string>;

  using SeatLocalSettleData::SeatLocalSettleData;

  // None without a round, for a win action without a tile, or without a room; a round that did
  // not end on a win gives the drawn-round record.
  static std::shared_ptr<GuoBiaoSeatLocalSettleData> createWithSeatData(const SeatData* round);
  static std::shared_ptr<GuoBiaoSeatLocalSettleData> createFlowWithSeatData(const SeatData* round);

  // What a payer holding `gold` gives of `fullLoss`: all of it where balances may go negative.
  static long long enableLoseGold(const SeatData& round, long long gold, long long fullLoss);

  static IntMap getDoubleCountMap(const SeatData& round);
  static IntMap getDoubleTimesMap(const SeatData& round);
  static std::map<int, bool> getTaskDoneMap(const SeatData& round);
  static IntMap getTaskTimesMap(const SeatData& round);
  static std::pair<IntMap, NameMap> getWinPointMapAndWinActionName(const SeatData& round,
                                                                   const SeatActionData& winAction);
  static std::map<int, SeatWinDataPtr> getWinDataDict(const SeatData& round, const SeatActionData& winAction);
  // The gold delta of each payer and winner; the uids left without enough gold in `cleared`.
  static IntMap getGoldDeltaMap(const SeatData& round, const IntMap& points, std::map<int, bool>& cleared);
};

}  // namespace mj
