#pragma once
#include <memory>
#include <optional>
#include <vector>

#include "table/seat/SeatOnlineSettlePlayerData.h"
#include "platform/base/Table.h"

namespace mj {

// What the three server settle messages share: the raw rows and their records, in message order
// (no list for an absent or empty `settles`).
class SeatSettleMessageData {
 public:
  using RowArr = std::vector<SeatOnlineSettlePlayerDataPtr>;

  virtual ~SeatSettleMessageData() = default;

  const pf::Table& getSettles() const { return settles_; }
  const std::optional<RowArr>& getSettleDataArr() const { return settleDataArr_; }
  // The first row of that uid, or none.
  SeatOnlineSettlePlayerDataPtr getSettleDataWithUid(int uid) const;
  // That row's granted items, or none.
  std::optional<ItemDataArr> getItemDataArrWithUid(int uid) const;

 protected:
  void readSettles(const pf::Table& table);

 private:
  pf::Table settles_;
  std::optional<RowArr> settleDataArr_;
};

}  // namespace mj
