/*
 * Turns an award table into three lists of item records beside the raw line lists, and answers
 * questions about them. Creation checks the table, marks the first-purchase lines and only then
 * builds the records. The two prize questions share one lazy pass over the award items, which
 * looks each id up in the item catalogue.
 */
#include "services/models/item/AwardData.h"

#include "services/ManagerRegistry.h"
#include "services/models/item/ItemManager.h"

namespace mj {
namespace {

bool filled(const pf::Table& table, const char* key) {
  const auto list = table.find(key);
  return list != table.end() && list->is_array() && !list->empty();
}

// Lines that are not tables are skipped, so there can be fewer records than lines. The filled
// check also keeps the const lookup below from using a missing key.
ItemDataArr itemsOf(const pf::Table& table, const char* key) {
  ItemDataArr items;
  if (!filled(table, key)) return items;
  for (const pf::Table& line : table[key]) {
    if (auto item = ItemData::create(line)) items.push_back(std::move(item));
  }
  return items;
}

}  // namespace

const ModelBase::Schema& AwardData::schema() {
  static const Schema fields = {{"id", "number", 0},
                                {"items", "table", nullptr},
                                {"vipItems", "table", nullptr},
                                {"firstItems", "table", nullptr}};
  return fields;
}

std::shared_ptr<AwardData> AwardData::create(pf::Table& table) {
  if (!table.is_object()) return nullptr;
  if (!filled(table, "items") && !filled(table, "vipItems") && !filled(table, "firstItems")) return nullptr;
  if (filled(table, "firstItems")) {
    // Marked before the records are built, so that the records of firstItems carry the flag too.
    for (pf::Table& line : table["firstItems"]) {
      if (line.is_object()) line["isFirstGift"] = true;
    }
  }
  auto award = ModelBase::create<AwardData>(table);
  award->itemDataArr_ = itemsOf(table, "items");
  award->vipItemDataArr_ = itemsOf(table, "vipItems");
  award->firstItemDataArr_ = itemsOf(table, "firstItems");
  return award;
}

std::shared_ptr<AwardData> AwardData::create(const pf::Table& table) {
  // The marks go into this copy and the caller's table stays unchanged. Being non-const, the copy
  // also selects the other overload instead of calling this one again.
  pf::Table copy = table;
  return create(copy);
}

ItemDataArr AwardData::getNormalItemDataArr() const {
  if (itemDataArr_.empty()) return firstItemDataArr_;
  if (firstItemDataArr_.empty()) return itemDataArr_;
  ItemDataArr both;
  // When both lists have items, the award items are copied while the first-purchase records stay
  // shared, so editing a merged award item does not reach this award. When only one list has
  // items, its own records are returned.
  for (const auto& item : itemDataArr_) both.push_back(std::make_shared<ItemData>(*item));
  both.insert(both.end(), firstItemDataArr_.begin(), firstItemDataArr_.end());
  return both;
}

// One pass sets both answers, so asking hasReal after hasHuafei does not search again. Both start
// as false, which marks them as worked out even for an empty list.
void AwardData::findPrizes() const {
  hasHuafei_ = false;
  hasReal_ = false;
  for (const auto& item : itemDataArr_) {
    const ItemDataPtr entry = gMgr().getItemManager()->getItemConfigDataWithId(item->getId());
    // An id the catalogue does not know counts as neither kind.
    if (!entry) continue;
    if (entry->isHuafei()) hasHuafei_ = true;
    if (entry->isReal()) hasReal_ = true;
  }
}

bool AwardData::hasHuafei() const {
  if (!hasHuafei_) findPrizes();
  return *hasHuafei_;
}

bool AwardData::hasReal() const {
  if (!hasReal_) findPrizes();
  return *hasReal_;
}

}  // namespace mj
