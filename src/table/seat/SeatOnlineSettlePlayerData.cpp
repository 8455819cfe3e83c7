#include "table/seat/SeatOnlineSettlePlayerData.h"

#include "services/configs/ItemIdConfig.h"
#include "platform/base/TableReader.h"

namespace mj {

namespace {

}  // namespace

std::shared_ptr<SeatOnlineSettlePlayerData> SeatOnlineSettlePlayerData::create(const pf::Table& table) {
  if (!table.is_object()) return nullptr;
  auto row = std::make_shared<SeatOnlineSettlePlayerData>();
  row->uid_ = pf::TableReader::fieldOr<int>(table, "uid", 0);
  row->gold_ = pf::TableReader::fieldOr<long long>(table, "gold", 0);
  row->deltaGold_ = pf::TableReader::fieldOr<long long>(table, "deltaGold", 0);
  const auto items = table.find("items");
  if (items != table.end() && items->is_array() && !items->empty()) {
    row->items_ = *items;
    ItemDataArr records;
    for (const pf::Table& item : *items) {
      if (auto record = ItemData::create(item)) records.push_back(std::move(record));
    }
    row->itemDataArr_ = std::move(records);
  }
  row->equipAddGold_ = pf::TableReader::fieldOr<long long>(table, "equipAddGold", 0);
  row->equipAddExp_ = pf::TableReader::fieldOr<long long>(table, "equipAddExp", 0);
  row->vipAddExp_ = pf::TableReader::fieldOr<long long>(table, "vipAddExp", 0);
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
