#pragma once
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <vector>

#include "table/seat/RealTimeSettleSource.h"
#include "table/seat/SeatActionData.h"
#include "platform/base/Table.h"

namespace mj {

class SeatData;
class SiChuanRealTimeSettlePlayerData;
class SiChuanRealTimeSettleData;
using SiChuanRealTimeSettleDataPtr = std::shared_ptr<SiChuanRealTimeSettleData>;

// One payment of a Sichuan round while it runs: a kong, a win, a refund or a flow check, with one
// row per player that pays (kLoseStatus) or receives (kWinStatus). Built here for rounds settled on
// the client, or from the server's running-settlement push; it never moves gold itself.
class SiChuanRealTimeSettleData : public RealTimeSettleSource {
 public:
  struct Settle {
    int uid = 0;
    int status = 0;
    long long deltaGold = 0;
    std::optional<long long> gold;  // the server's gold after the payment; none locally
  };

  // A record from its table form; missing fields take their defaults.
  static SiChuanRealTimeSettleDataPtr createWithTable(const pf::Table& table);
  pf::Table toTable() const;

  // ---- builders for rounds settled on the client (each builds the view rows of its result) ----
  static SiChuanRealTimeSettleDataPtr createGangWithSeatData(const SeatData* round, const SeatActionDataPtr& action);
  static std::vector<SiChuanRealTimeSettleDataPtr> createWinWithSeatData(const SeatData* round,
                                                                        const SeatActionDataPtr& action);
  static SiChuanRealTimeSettleDataPtr createTuiShui(const SeatData* round, const SiChuanRealTimeSettleDataPtr& gang);
  static SiChuanRealTimeSettleDataPtr createHuaZhuWithSeatData(const SeatData* round, const std::vector<int>& pigs,
                                                               const std::vector<int>& others);
  static SiChuanRealTimeSettleDataPtr createDaJiaoWithSeatData(const SeatData* round, const std::vector<int>& unready,
                                                               const std::vector<int>& ready);
  static SiChuanRealTimeSettleDataPtr createTuiShuiWithSeatData(const SeatData* round,
                                                                const std::vector<SiChuanRealTimeSettleDataPtr>& records,
                                                                const std::vector<int>& refunders,
                                                                const std::vector<int>& receivers);

  // The amount actually taken of what is due: all of it where gold may go negative (private
  // rooms), else no more than the payer holds.
  static long long enableLoseGold(const SeatData& round, long long gold, long long due);
  static bool isWinActionKind(int kind);

  // ---- queries ----
  void initSettlePlayerData(const SeatData& round);
  std::shared_ptr<SiChuanRealTimeSettlePlayerData> getSettlePlayerDataWithUid(int uid) const;
  std::optional<long long> getDeltaGoldWithUid(int uid) const override;
  std::optional<int> getStatusWithUid(int uid) const;
  std::vector<int> getUidsWithStatus(int status) const;
  // For a receiver the payers, for a payer the receivers; none for a uid without a row.
  std::optional<std::vector<int>> getFromUids(int uid) const;
  bool isGangAction() const;

  int getUid() const { return uid_; }
  int getAction() const { return action_; }
  const std::optional<std::vector<int>>& getPoints() const { return points_; }
  int getAllPoint() const { return allPoint_; }
  const std::set<int>& getBeClearMap() const { return beClearMap_; }
  const std::optional<std::vector<Settle>>& getSettles() const { return settles_; }
  bool getIsWinAction() const { return isWinAction_; }

 private:
  // A record with the given fields and no rows yet.
  static SiChuanRealTimeSettleDataPtr make(int uid, int action, int allPoint, bool isWin);
  void addRow(int uid, int status, long long deltaGold);
  void addToRow(int uid, int status, long long deltaGold);
  // The flower-pig and no-ready-hand payments: every payer owes multiple x receivers x base.
  static SiChuanRealTimeSettleDataPtr createCheck(const SeatData* round, const std::vector<int>& payers,
                                                  const std::vector<int>& receivers, int multiple, int action);

  int uid_ = 0;
  int action_ = 0;
  std::optional<std::vector<int>> points_;
  int allPoint_ = 0;
  std::set<int> beClearMap_;
  std::optional<std::vector<Settle>> settles_;
  bool isWinAction_ = false;
  std::map<int, std::shared_ptr<SiChuanRealTimeSettlePlayerData>> settlePlayerDataDict_;
};

}  // namespace mj
