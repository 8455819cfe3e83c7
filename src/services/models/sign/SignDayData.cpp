/*
 * Reads a calendar day's fields from its row on demand, the plain ones with a fallback, and turns
 * item lines into item records. The item lists are built anew on each call; the icon address is
 * kept.
 */
#include "services/models/sign/SignDayData.h"

#include "services/configs/ItemIdConfig.h"
#include "services/utils/ImageUrlFunctions.h"
#include "platform/base/TableReader.h"

namespace mj {

namespace {
ItemDataArr itemsOf(const pf::Table& lines) {
  ItemDataArr items;
  if (!lines.is_array()) return items;
  for (const pf::Table& line : lines) {
    // A line that yields no record is skipped, so the result can be shorter than the row's list.
    if (auto item = ItemData::create(line)) items.push_back(item);
  }
  return items;
}
}  // namespace

int SignDayData::getDay() const { return pf::TableReader::fieldOr(row_, "day", 0); }

std::string SignDayData::text(const char* key) const { return pf::TableReader::fieldOr(row_, key, std::string()); }

bool SignDayData::flag(const char* key) const { return pf::TableReader::fieldOr(row_, key, false); }

const pf::Table& SignDayData::getItems() const { return pf::TableReader::field(row_, "items"); }

const pf::Table& SignDayData::getVipItems() const { return pf::TableReader::field(row_, "vipItems"); }

ItemDataArr SignDayData::getItemDataArr() const {
  ItemDataArr items = itemsOf(getItems());
  // Going in at the front makes it the item getFirstItemData returns.
  if (getHasRed()) items.insert(items.begin(), ItemData::create(pf::Table{{"id", ItemId::kHongBao}}));
  return items;
}

ItemDataArr SignDayData::getVipItemDataArr() const { return itemsOf(getVipItems()); }

ItemDataPtr SignDayData::getFirstItemData() const {
  ItemDataArr items = getItemDataArr();
  return items.empty() ? nullptr : items.front();
}

std::optional<std::string> SignDayData::getIconUrl() {
  // The outer optional tells whether the address was worked out, the inner one whether there is an
  // icon.
  if (!iconUrl_) {
    const std::string icon = getIcon();
    iconUrl_ = icon.empty() ? std::nullopt : std::optional<std::string>(NetImageUrl(icon, "icon_item_default.png"));
  }
  return *iconUrl_;
}

}  // namespace mj
