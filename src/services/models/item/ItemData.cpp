/*
 * Defines the fields of an item record and derives display values from them: image addresses and
 * the name with a count. Addresses are worked out on first request and kept in one mutable slot
 * per icon. The setters that can change an address clear the slots concerned, so the next getter
 * builds it afresh.
 */
#include "services/models/item/ItemData.h"

#include "services/utils/ImageUrlFunctions.h"

namespace mj {

const ModelBase::Schema& ItemData::schema() {
  // Each entry gives name, kind and default. "ver" is the one number that defaults to null, which
  // lets getVer tell a missing version from version 0.
  static const Schema fields = {
      {"id", "number", 0},           {"type", "number", 0},          {"name", "string", nullptr},
      {"level", "number", 0},        {"qa", "number", 0},            {"detail", "string", nullptr},
      {"icon", "string", nullptr},   {"middleIcon", "string", nullptr}, {"smallIcon", "string", nullptr},
      {"enableSale", "boolean", false}, {"enableHe", "boolean", false}, {"enableEquip", "boolean", false},
      {"enableUse", "boolean", false}, {"price", "number", 0},        {"hasLastDate", "boolean", false},
      {"count", "number", 0},        {"isGift", "boolean", false},   {"isFirstGift", "boolean", false},
      {"signIcon", "string", nullptr}, {"ver", "number", nullptr},   {"title", "string", nullptr}};
  return fields;
}

std::shared_ptr<ItemData> ItemData::create(const pf::Table& table) {
  if (!table.is_object()) return nullptr;
  return ModelBase::create<ItemData>(table);
}

std::optional<int> ItemData::getVer() const {
  const pf::Table& value = getField("ver");
  return value.is_number() ? std::optional<int>(value.get<int>()) : std::nullopt;
}

void ItemData::setIcon(const std::string& icon) {
  setField("icon", icon);
  // Without this reset, getIconUrl would go on returning the address of the old icon. The other
  // three icon setters do the same for their own slot.
  iconUrl_.reset();
}

void ItemData::setMiddleIcon(const std::string& icon) {
  setField("middleIcon", icon);
  middleIconUrl_.reset();
}

void ItemData::setSmallIcon(const std::string& icon) {
  setField("smallIcon", icon);
  smallIconUrl_.reset();
}

void ItemData::setSignIcon(const std::string& icon) {
  setField("signIcon", icon);
  signIconUrl_.reset();
}

void ItemData::setDefaultIconUrl(const std::optional<std::string>& url) {
  defaultIconUrl_ = url;
  touch();
  // Any of the four icons may have an empty name and so depend on the fallback; all slots are
  // dropped, and those with a name are simply built again.
  forgetAddresses();
}

void ItemData::forgetAddresses() {
  iconUrl_.reset();
  middleIconUrl_.reset();
  smallIconUrl_.reset();
  signIconUrl_.reset();
}

// Returns a reference to the member slot, so later icon changes show through it; copy the text to
// keep it.
const std::optional<std::string>& ItemData::address(const char* name, std::optional<std::string>& cached) const {
  if (cached) return cached;
  const std::string& file = text(name);
  // The fallback address is used as it is, and only for an empty name. Without a fallback, an
  // empty name goes to NetImageUrl together with the default icon's file name.
  if (file.empty() && defaultIconUrl_) cached = defaultIconUrl_;
  else cached = NetImageUrl(file, std::string(kDefaultIcon));
  return cached;
}

// Field name and slot must belong together in these four getters: a slot shared by two of them
// would give both the address asked for first.
const std::optional<std::string>& ItemData::getIconUrl() const { return address("icon", iconUrl_); }
const std::optional<std::string>& ItemData::getMiddleIconUrl() const { return address("middleIcon", middleIconUrl_); }
const std::optional<std::string>& ItemData::getSmallIconUrl() const { return address("smallIcon", smallIconUrl_); }
const std::optional<std::string>& ItemData::getSignIconUrl() const { return address("signIcon", signIconUrl_); }

// The count comes from the caller, not from the record, so a catalogue entry, which has the name,
// can be combined with the count of an award line.
std::string ItemData::getNameWithCount(long long count) const {
  const std::string& name = getName();
  const std::string number = std::to_string(count);
  // The test is on the name: these four read "100金币", whatever their id or type.
  if (name == "金币" || name == "钻石" || name == "经验" || name == "金豆") return number + name;
  // Tested after the currencies, so an item named as one of those four reads number first even
  // when it is marked as timed.
  if (getHasLastDate()) return name + number + "天";
  return name + "x" + number;
}

}  // namespace mj
