#pragma once
#include <memory>

#include "services/models/item/ItemData.h"
#include "platform/base/Table.h"

namespace mj {

// A whole award as the server sends it: the items, the VIP extra items and the first-purchase
// items, each list as item records in the answer's order.
class AwardData {
 public:
  // None for a missing answer and for one whose three lists are all missing or empty; entries of
  // firstItems are marked as first-purchase items.
  static std::shared_ptr<AwardData> create(const pf::Table& answer);

  const ItemDataArr& getItems() const { return items_; }
  const ItemDataArr& getVipItems() const { return vipItems_; }
  const ItemDataArr& getFirstItems() const { return firstItems_; }

 private:
  ItemDataArr items_;
  ItemDataArr vipItems_;
  ItemDataArr firstItems_;
};

using AwardDataPtr = std::shared_ptr<AwardData>;

}  // namespace mj
