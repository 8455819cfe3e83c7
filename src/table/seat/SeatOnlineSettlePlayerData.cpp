#include "table/seat/SeatOnlineSettlePlayerData.h"

#include "services/configs/ItemIdConfig.h"
#include "services/models/bag/BagManager.h"
#include "services/utils/Log.h"
#include "platform/base/TableReader.h"

namespace mj {

namespace {

// A row's amount as the item pushes bound theirs: a balance, or for a change one between two
// balances. A number beyond that is refused with a line and read as none; a field that is no
// number reads as none without one.
std::optional<long long> boundedAmount(const pf::Table& row, const char* key, int uid, bool change) {
  const auto found = row.find(key);
  if (found == row.end() || !found->is_number()) return std::nullopt;
  const std::optional<long long> value = pf::TableReader::fieldAs<long long>(row, key);
  constexpr long long kBound = BagManager::kMaxItemCount;
  const bool held = value && (change ? *value >= -kBound && *value <= kBound : BagManager::isBalance(*value));
  if (held) return value;
  print_app("ERROR SeatOnlineSettlePlayerData: uid %d's %s %s is refused: no balance holds it; the last good value stays",
            uid, key, found->dump());
  return std::nullopt;
}

}  // namespace

std::shared_ptr<SeatOnlineSettlePlayerData> SeatOnlineSettlePlayerData::create(const pf::Table& table) {
  if (!table.is_object()) return nullptr;
  auto row = std::make_shared<SeatOnlineSettlePlayerData>();
  row->uid_ = pf::TableReader::fieldOr<int>(table, "uid", 0);
  const int uid = row->uid_;
  // An absent gold is 0, as the server means it; a refused one leaves the seat's gold as it was.
  const bool goldSent = table.contains("gold") && table["gold"].is_number();
  row->gold_ = goldSent ? boundedAmount(table, "gold", uid, false) : std::optional<long long>(0);
  row->deltaGold_ = boundedAmount(table, "deltaGold", uid, true).value_or(0);
  const auto items = table.find("items");
  if (items != table.end() && items->is_array() && !items->empty()) {
    row->items_ = *items;
    ItemDataArr records;
    for (const pf::Table& item : *items) {
      if (auto record = ItemData::create(item)) records.push_back(std::move(record));
    }
    row->itemDataArr_ = std::move(records);
  }
  row->equipAddGold_ = boundedAmount(table, "equipAddGold", uid, false).value_or(0);
  row->equipAddExp_ = boundedAmount(table, "equipAddExp", uid, false).value_or(0);
  row->vipAddExp_ = boundedAmount(table, "vipAddExp", uid, false).value_or(0);
  return row;
}

long long SeatOnlineSettlePlayerData::countItems(int itemId) const {
  long long total = 0;
  if (!itemDataArr_) return total;
  for (const auto& item : *itemDataArr_) {
    if (item->getId() == itemId) total += item->getCount();
  }
  return total;
}

long long SeatOnlineSettlePlayerData::getAllAddExp() const {
  if (!allAddExp_) allAddExp_ = countItems(ItemId::kExp);
  return *allAddExp_;
}

long long SeatOnlineSettlePlayerData::getAllAddHeart() const {
  if (!allAddHeart_) allAddHeart_ = countItems(ItemId::kHeart);
  return *allAddHeart_;
}

}  // namespace mj
