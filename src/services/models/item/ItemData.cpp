#include "services/models/item/ItemData.h"

namespace mj {
namespace {

template <class T>
void readNumber(const pf::Table& table, const char* key, T& field) {
  if (const auto value = table.find(key); value != table.end() && value->is_number()) field = value->get<T>();
}

void readFlag(const pf::Table& table, const char* key, bool& field) {
  if (const auto value = table.find(key); value != table.end() && value->is_boolean()) field = value->get<bool>();
}

void readText(const pf::Table& table, const char* key, std::optional<std::string>& field) {
  if (const auto value = table.find(key); value != table.end() && value->is_string()) field = value->get<std::string>();
}

}  // namespace

std::shared_ptr<ItemData> ItemData::create(const pf::Table& table) {
  if (!table.is_object()) return nullptr;
  auto item = std::make_shared<ItemData>();
  readNumber(table, "id", item->id_);
  readNumber(table, "count", item->count_);
  readFlag(table, "isFirstGift", item->isFirstGift_);
  readNumber(table, "type", item->type_);
  readNumber(table, "level", item->level_);
  readNumber(table, "quality", item->quality_);
  readFlag(table, "hasLastDate", item->hasLastDate_);
  std::optional<std::string> name;
  readText(table, "name", name);
  item->name_ = name.value_or("");
  readText(table, "iconUrl", item->iconUrl_);
  readText(table, "middleIconUrl", item->middleIconUrl_);
  readText(table, "smallIconUrl", item->smallIconUrl_);
  readText(table, "signIconUrl", item->signIconUrl_);
  return item;
}

}  // namespace mj
