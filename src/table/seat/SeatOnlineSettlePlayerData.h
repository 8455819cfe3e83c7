#pragma once
#include <memory>
#include <optional>

#include "services/models/item/ItemData.h"
#include "platform/base/Table.h"

namespace mj {

// One player's row of a server settle message: gold after the round, its change, the items granted
// and the equipment and VIP bonuses. Read only once built. Amounts no balance can hold are refused
// with a log line.
class SeatOnlineSettlePlayerData {
 public:
  static std::shared_ptr<SeatOnlineSettlePlayerData> create(const pf::Table& table);

  int getUid() const { return uid_; }
  // The gold after the round; none when the row's gold was refused, and the seat keeps its own.
  std::optional<long long> getGold() const { return gold_; }
  long long getDeltaGold() const { return deltaGold_; }
  // The granted items as sent: a list of {id, count}; null when none.
  const pf::Table& getItems() const { return items_; }
  // The granted items as records, in message order; none for an absent or empty list.
  const std::optional<ItemDataArr>& getItemDataArr() const { return itemDataArr_; }
  long long getEquipAddGold() const { return equipAddGold_; }
  long long getEquipAddExp() const { return equipAddExp_; }
  long long getVipAddExp() const { return vipAddExp_; }

  // The experience and hearts among the items; 0 without items.
  long long getAllAddExp() const;
  long long getAllAddHeart() const;

 private:
  long long countItems(int itemId) const;

  int uid_ = 0;
  std::optional<long long> gold_ = 0;
  long long deltaGold_ = 0;
  pf::Table items_;
  std::optional<ItemDataArr> itemDataArr_;
  long long equipAddGold_ = 0;
  long long equipAddExp_ = 0;
  long long vipAddExp_ = 0;
  mutable std::optional<long long> allAddExp_;
  mutable std::optional<long long> allAddHeart_;
};

using SeatOnlineSettlePlayerDataPtr = std::shared_ptr<SeatOnlineSettlePlayerData>;

}  // namespace mj
