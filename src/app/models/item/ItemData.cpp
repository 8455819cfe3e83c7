/*
 * Builds an item record from a table: a key that is missing or of another type leaves that member
 * at its default, and only a value that is no table gives null.
 */
#include "app/models/item/ItemData.h"

namespace mj {

std::shared_ptr<ItemData> ItemData::create(const pf::Table& table) {
  if (!table.is_object()) return nullptr;
  auto item = std::make_shared<ItemData>();
  if (const auto id = table.find("id"); id != table.end() && id->is_number()) item->id_ = id->get<int>();
  if (const auto count = table.find("count"); count != table.end() && count->is_number()) {
    item->count_ = count->get<long long>();
  }
  if (const auto first = table.find("isFirstGift"); first != table.end() && first->is_boolean()) {
    item->isFirstGift_ = first->get<bool>();
  }
  return item;
}

}  // namespace mj
