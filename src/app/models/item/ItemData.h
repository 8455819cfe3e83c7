#pragma once
#include <memory>
#include <vector>

#include "platform/base/Table.h"

namespace mj {

// One item line {id, count}: an item id with a count (0 when missing); an award's first-purchase
// items are marked isFirstGift.
class ItemData {
 public:
  // A record of the item table, or none when the value is not a table.
  static std::shared_ptr<ItemData> create(const pf::Table& table);

  int getId() const { return id_; }
  long long getCount() const { return count_; }
  bool getIsFirstGift() const { return isFirstGift_; }

  pf::Table toTable() const { return pf::Table{{"id", id_}, {"count", count_}}; }

 private:
  int id_ = 0;
  long long count_ = 0;
  bool isFirstGift_ = false;
};

using ItemDataPtr = std::shared_ptr<ItemData>;
using ItemDataArr = std::vector<ItemDataPtr>;

}  // namespace mj
