#pragma once
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "services/models/room/RoomData.h"
#include "table/seat/SeatLocalSettlePlayerData.h"
#include "platform/base/Table.h"

namespace mj {

class SeatData;
class SeatOnlineSettleData;
class SeatPrivateSettleData;
class SeatArenaSettleData;

// The end-of-round result of one round: the own uid, the room and one row per seated player in the
// order the variant built them. The server's settle messages are merged into it row by row.
class SeatLocalSettleData {
 public:
  using RowArr = std::vector<SeatLocalSettlePlayerDataPtr>;

  // A private room (mode 4) shows no win streaks, so every row's streak becomes 0.
  // The room record is kept as a copy: the round's record belongs to the catalogue.
  SeatLocalSettleData(int selfUid, const RoomData* roomData, int modeType, RowArr rows);
  virtual ~SeatLocalSettleData() = default;

  // The record of a finished round. Each variant's record class supplies its own; the base
  // builds none.
  static std::shared_ptr<SeatLocalSettleData> createWithSeatData(const SeatData*) { return nullptr; }

  int getSelfUid() const { return selfUid_; }
  const RoomData* getRoomData() const { return roomData_ ? &*roomData_ : nullptr; }
  const RowArr& getSettlePlayerDataArr() const { return settlePlayerDataArr_; }
  SeatLocalSettlePlayerDataPtr getSettlePlayerDataWithUid(int uid) const;
  SeatLocalSettlePlayerDataPtr getSettlePlayerDataWithDirection(int direction) const;
  long long getDeltaGoldWithUid(int uid) const;
  int getWinStatusWithUid(int uid) const;
  int getWinStatusWithDirection(int direction) const;
  SeatLocalSettlePlayerDataPtr getSelfSettleData() const { return getSettlePlayerDataWithUid(selfUid_); }
  long long getSelfDeltaGold() const { return getDeltaGoldWithUid(selfUid_); }
  std::vector<int> getPointsWithUid(int uid) const;
  // A winner's summary, for variants that give one; none in the base.
  virtual SeatLocalSettlePlayerDataPtr getWinSettleData() const { return nullptr; }

  void setOnlineSettleData(const SeatOnlineSettleData* message);
  void setPrivateSettleData(const SeatPrivateSettleData* message);
  // Also reports the own arena round to the statistics, once per record.
  void setArenaSettleData(const SeatArenaSettleData* message);

  virtual pf::Table toTable() const;

 private:
  const std::map<int, SeatLocalSettlePlayerDataPtr>& byUid() const;
  const std::map<int, SeatLocalSettlePlayerDataPtr>& byDirection() const;
  void sendArenaReport(const SeatArenaSettleData& message);

  int selfUid_ = 0;
  std::optional<RoomData> roomData_;
  RowArr settlePlayerDataArr_;
  bool arenaReportSent_ = false;
  mutable std::optional<std::map<int, SeatLocalSettlePlayerDataPtr>> byUid_;
  mutable std::optional<std::map<int, SeatLocalSettlePlayerDataPtr>> byDirection_;
};

using SeatLocalSettleDataPtr = std::shared_ptr<SeatLocalSettleData>;

}  // namespace mj
