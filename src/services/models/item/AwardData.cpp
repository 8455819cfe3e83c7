#include "services/models/item/AwardData.h"

namespace mj {
namespace {

const pf::Table* listOf(const pf::Table& answer, const char* key) {
  const auto found = answer.find(key);
  return found != answer.end() && found->is_array() && !found->empty() ? &*found : nullptr;
}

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
  const pf::Table* items = listOf(answer, "items");
  const pf::Table* vipItems = listOf(answer, "vipItems");
  const pf::Table* firstItems = listOf(answer, "firstItems");
  if (!items && !vipItems && !firstItems) return nullptr;
  auto award = std::make_shared<AwardData>();
  award->items_ = itemsOf(items, false);
  award->vipItems_ = itemsOf(vipItems, false);
  award->firstItems_ = itemsOf(firstItems, true);
  return award;
}

}  // namespace mj
