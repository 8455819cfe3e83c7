#pragma once
#include <memory>

#include "services/models/base/ModelBase.h"
#include "services/models/item/ItemData.h"
#include "platform/base/Table.h"

namespace mj {

// A whole award as the server sends it: the items proper, the extra lines a VIP gets and the
// first-purchase bonus lines, each kept as the line list given and as item records in its order.
class AwardData : public ModelBase {
 public:
  static const Schema& schema();
  const char* getClassName() const override { return "AwardData"; }
  const Schema& getSchema() const override { return schema(); }

  // None for a missing table and for one whose three lists are all missing or empty. Every line of
  // firstItems is marked isFirstGift in the given table itself.
  static std::shared_ptr<AwardData> create(pf::Table& table);
  static std::shared_ptr<AwardData> create(const pf::Table& table);

  // The line lists as given (null when missing).
  const pf::Table& getItems() const { return getField("items"); }
  const pf::Table& getVipItems() const { return getField("vipItems"); }
  const pf::Table& getFirstItems() const { return getField("firstItems"); }
  // Setting a line list leaves the matching item records as they are.
  void setAward(const pf::Table& lines) { setField("items", lines); }
  void setVipAward(const pf::Table& lines) { setField("vipItems", lines); }
  void setFirstItems(const pf::Table& lines) { setField("firstItems", lines); }

  // The item records of each list; empty when that list was missing or empty.
  const ItemDataArr& getItemDataArr() const { return itemDataArr_; }
  const ItemDataArr& getVipItemDataArr() const { return vipItemDataArr_; }
  const ItemDataArr& getFirstItemDataArr() const { return firstItemDataArr_; }
  void setItemDataArr(ItemDataArr items) { itemDataArr_ = std::move(items); }
  void setVipItemDataArr(ItemDataArr items) { vipItemDataArr_ = std::move(items); }
  void setFirstItemDataArr(ItemDataArr items) { firstItemDataArr_ = std::move(items); }

  // The award items followed by the first-purchase items; never the VIP lines.
  ItemDataArr getNormalItemDataArr() const;
  // Whether an award item (not a VIP or first-purchase line) is, by its catalogue entry, a
  // phone-credit card or real goods. Worked out once.
  bool hasHuafei() const;
  bool hasReal() const;

  pf::Table toTable() const override { return getProperties({"items", "vipItems"}); }
  std::string tostring() const override { return "<AwardData>"; }

 private:
  void findPrizes() const;

  ItemDataArr itemDataArr_;
  ItemDataArr vipItemDataArr_;
  ItemDataArr firstItemDataArr_;
  mutable std::optional<bool> hasHuafei_;
  mutable std::optional<bool> hasReal_;
};

using AwardDataPtr = std::shared_ptr<AwardData>;

}  // namespace mj
