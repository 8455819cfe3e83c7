#include "services/models/item/ItemData.h"
#include "platform/base/TableReader.h"

namespace mj {

std::shared_ptr<ItemData> ItemData::create(const pf::Table& table) {
  if (!table.is_object()) return nullptr;
  auto item = std::make_shared<ItemData>();
  item->id_ = pf::TableReader::fieldOr(table, "id", item->id_);
  item->count_ = pf::TableReader::fieldOr(table, "count", item->count_);
  item->isFirstGift_ = pf::TableReader::fieldOr(table, "isFirstGift", item->isFirstGift_);
  item->type_ = pf::TableReader::fieldOr(table, "type", item->type_);
  item->level_ = pf::TableReader::fieldOr(table, "level", item->level_);
  item->quality_ = pf::TableReader::fieldOr(table, "quality", item->quality_);
  item->hasLastDate_ = pf::TableReader::fieldOr(table, "hasLastDate", item->hasLastDate_);
  item->name_ = pf::TableReader::fieldOr(table, "name", "");
  if (auto text = pf::TableReader::fieldAs<std::string>(table, "iconUrl")) item->iconUrl_ = std::move(text);
  if (auto text = pf::TableReader::fieldAs<std::string>(table, "middleIconUrl")) item->middleIconUrl_ = std::move(text);
  if (auto text = pf::TableReader::fieldAs<std::string>(table, "smallIconUrl")) item->smallIconUrl_ = std::move(text);
  if (auto text = pf::TableReader::fieldAs<std::string>(table, "signIconUrl")) item->signIconUrl_ = std::move(text);
  return item;
}

}  // namespace mj
