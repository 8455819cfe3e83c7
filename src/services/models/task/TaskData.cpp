/*
 * Reads a task record's fields by name and derives the icon address and the reward items on first
 * request, keeping both in the record.
 */
#include "services/models/task/TaskData.h"

#include "services/utils/ImageUrlFunctions.h"

namespace mj {

const ModelBase::Schema& TaskData::schema() {
  static const Schema fields = {
      {"id", "number", 0},
      {"progress", "number", 0},
      {"done", "boolean", false},
      {"isSpecial", "boolean", false},
      {"content", "string", nullptr},
      {"maxProgress", "number", 0},
      {"items", "table", nullptr},
      {"actionId", "number", 0},
      {"params", "table", nullptr},
      {"weight", "number", 0},
      {"icon", "string", nullptr},
      {"mode", "string", nullptr},
      {"taskContent", "string", nullptr},
  };
  return fields;
}

// Returns a reference, so a field that is not a string yields one static empty string instead of a
// temporary.
const std::string& TaskData::text(const char* name) const {
  static const std::string empty;
  const pf::Table& value = getField(name);
  return value.is_string() ? value.get_ref<const std::string&>() : empty;
}

const std::string& TaskData::getIconUrl() {
  // Resolved once: a change of the icon field after the first call does not alter the address.
  if (!iconUrl_) iconUrl_ = NetImageUrl(getIcon(), std::string());
  return *iconUrl_;
}

const std::vector<ItemDataPtr>& TaskData::getItemDataArr() {
  if (!items_) {
    items_.emplace();
    const pf::Table& items = getField("items");
    if (items.is_array()) {
      for (const pf::Table& line : items) {
        // Lines that ItemData::create gives nothing for are dropped, so the list holds no null
        // entries.
        if (auto item = ItemData::create(line)) items_->push_back(item);
      }
    }
  }
  return *items_;
}

pf::Table TaskData::toTable() const {
  return {{"id", getId()}, {"progress", getProgress()}, {"done", getIsDone()}};
}

}  // namespace mj
