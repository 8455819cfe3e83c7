#include "services/models/item/AwardData.h"
#include "platform/base/TableReader.h"

namespace mj {
namespace {

// The list when it is a list with at least one entry.
const pf::Table* filled(const pf::Table& list) { return list.is_array() && !list.empty() ? &list : nullptr; }

ItemDataArr itemsOf(const pf::Table* list, bool firstGift) {
  ItemDataArr items;
  if (!list) return items;
  for (pf::Table entry : *list) {
    if (firstGift && entry.is_object()) entry["isFirstGift"] = true;
    if (auto item = ItemData::create(entry)) items.push_back(std::move(item));
  }
  return items;
}

}  // namespace

std::shared_ptr<AwardData> AwardData::create(const pf::Table& answer) {
  if (!answer.is_object()) return nullptr;
  const pf::Table* items = filled(pf::TableReader::field(answer, "items"));
  const pf::Table* vipItems = filled(pf::TableReader::field(answer, "vipItems"));
  const pf::Table* firstItems = filled(pf::TableReader::field(answer, "firstItems"));
  if (!items && !vipItems && !firstItems) return nullptr;
  auto award = std::make_shared<AwardData>();
  award->items_ = itemsOf(items, false);
  award->vipItems_ = itemsOf(vipItems, false);
  award->firstItems_ = itemsOf(firstItems, true);
  return award;
}

}  // namespace mj
