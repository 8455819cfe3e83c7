/*
 * Reads an achievement's typed values out of the generic fields of ModelBase, with a fallback when
 * a field holds another type. The icon address and the reward lines are worked out on first
 * request and cached in mutable members, so a later change to `icon` or `items` would not show in
 * them.
 */
#include "services/models/achievement/AchievementData.h"

#include "services/utils/ImageUrlFunctions.h"

namespace mj {

const ModelBase::Schema& AchievementData::schema() {
  static const Schema fields = {
      {"id", "number", 0},           {"progress", "number", 0},    {"done", "boolean", false},
      {"type", "number", 0},         {"name", "string", ""},       {"content", "string", ""},
      {"maxProgress", "number", 0},  {"items", "table", pf::Table()}, {"actionId", "number", 0},
      {"params", "table", pf::Table()}, {"icon", "string", ""},    {"used", "boolean", false},
  };
  return fields;
}

int AchievementData::number(const char* name) const {
  const pf::Table& value = getField(name);
  return value.is_number() ? value.get<int>() : 0;
}

const std::string& AchievementData::text(const char* name) const {
  // Static because the method returns a reference, which must stay valid after the call.
  static const std::string empty;
  const pf::Table& value = getField(name);
  return value.is_string() ? value.get_ref<const std::string&>() : empty;
}

const std::string& AchievementData::getIconUrl() const {
  if (!iconUrl_) iconUrl_ = NetImageUrl(getIcon().empty() ? std::nullopt : std::optional<std::string>(getIcon()), kDefaultIcon);
  return *iconUrl_;
}

const std::optional<ItemDataArr>& AchievementData::getItemDataArr() const {
  if (!items_) {
    std::optional<ItemDataArr> lines;
    const pf::Table& items = getItems();
    if (items.is_array() && !items.empty()) {
      lines.emplace();
      for (const pf::Table& item : items) {
        if (auto line = ItemData::create(item)) lines->push_back(std::move(line));
      }
    }
    // Even an empty `lines` fills the outer optional, so a record without a reward is not examined
    // again.
    items_ = std::move(lines);
  }
  return *items_;
}

// Writes just the three fields that takeProgress reads back from an entry.
pf::Table AchievementData::toTable() const {
  return {{"id", getId()}, {"progress", getProgress()}, {"done", getIsDone()}};
}

}  // namespace mj
