/*
 * Reads title fields out of the record's generic table and tolerates values of the wrong type: the
 * text getters then give an empty string, the id list an empty one. The icon's address is derived
 * from its name on first request and kept.
 */
#include "services/models/title/TitleData.h"

#include "services/utils/ImageUrlFunctions.h"

namespace mj {

const ModelBase::Schema& TitleData::schema() {
  static const Schema fields = {
      {"id", "number", 0},         {"name", "string", ""},
      {"achievements", "table", pf::Table()}, {"icon", "string", ""},
      {"isHasTabRedPoint", "boolean", false}, {"redPointNum", "number", 0},
  };
  return fields;
}

std::string TitleData::getName() const {
  const pf::Table& name = getField("name");
  return name.is_string() ? name.get<std::string>() : "";
}

std::string TitleData::getIcon() const {
  const pf::Table& icon = getField("icon");
  return icon.is_string() ? icon.get<std::string>() : "";
}

std::vector<int> TitleData::getAchievements() const {
  std::vector<int> ids;
  const pf::Table& list = getField("achievements");
  if (!list.is_array()) return ids;
  for (const pf::Table& id : list) {
    // A list of 3, "x" and 7 gives 3 and 7.
    if (id.is_number()) ids.push_back(id.get<int>());
  }
  return ids;
}

const std::string& TitleData::getIconUrl() const {
  // An empty address is kept too.
  if (!iconUrl_) iconUrl_ = getIcon().empty() ? std::string() : NetImageUrl(getIcon());
  return *iconUrl_;
}

}  // namespace mj
