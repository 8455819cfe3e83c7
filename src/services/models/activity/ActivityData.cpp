/*
 * Builds activity records from tables and writes them back out as tables. On creation the fields
 * that change often are copied from the schema storage into plain members, and from then on their
 * setters touch the members alone. The way back therefore lays the members over the stored
 * properties, so that the output shows the current state.
 */
#include "services/models/activity/ActivityData.h"

#include <vector>

#include "services/utils/ImageUrlFunctions.h"

namespace mj {

const ModelBase::Schema& ActivityData::schema() {
  static const Schema fields = {
      {"id", "number", 0},           {"seq", "number", 0},          {"reverseSeq", "number", 0},
      {"name", "string", pf::Table()}, {"icon", "string", pf::Table()}, {"enterUrl", "string", pf::Table()},
      {"timeStr", "string", pf::Table()}, {"detail", "string", pf::Table()}, {"btnTitle", "string", pf::Table()},
      {"count", "number", 0},        {"hasRedPoint", "boolean", false}, {"tplId", "number", 0},
      {"tplVer", "number", 0},       {"beginTime", "number", 0},    {"endTime", "number", 0},
      {"tabName", "string", pf::Table()}, {"isNeedRedPoint", "boolean", false}, {"isNeedPlay", "boolean", false},
      {"redPointNum", "number", 0},  {"isNeedBubble", "boolean", false}, {"hasBubble", "boolean", false},
      {"tabIcon", "string", pf::Table()}, {"isNeedPay", "boolean", false},
      {"contextFileName", "string", pf::Table()},
  };
  return fields;
}

std::shared_ptr<ActivityData> ActivityData::create(const pf::Table& table) {
  if (!table.is_object()) return nullptr;
  auto record = ModelBase::create<ActivityData>(table);
  record->id_ = record->number("id");
  // The sort place starts at seq; a later setSeq() does not move it, only setCurrentSeq() does.
  record->currentSeq_ = record->number("seq");
  record->count_ = pf::TableReader::valueOr(record->getField("count"), 0LL);
  record->redPointNum_ = pf::TableReader::valueOr(record->getField("redPointNum"), 0LL);
  record->hasRedPoint_ = record->flag("hasRedPoint");
  record->isNeedRedPoint_ = record->flag("isNeedRedPoint");
  record->hasBubble_ = record->flag("hasBubble");
  return record;
}

std::string ActivityData::getIconUrl() {
  if (!iconUrl_) iconUrl_ = NetImageUrl(getIcon());
  return *iconUrl_;
}

pf::Table ActivityData::toTable() const {
  // Taken from the schema once, so a field added there reaches the output without a change here.
  static const std::vector<std::string> names = [] {
    std::vector<std::string> all;
    for (const Field& field : schema()) all.push_back(field.name);
    return all;
  }();
  pf::Table table = getProperties(names);
  // The stored properties may still hold the values from creation: a record built with count 2 and
  // then given setCount(5) must write 5. currentSeq and hideLooked are no schema fields and enter
  // the table only here.
  table["count"] = count_;
  table["redPointNum"] = redPointNum_;
  table["hasRedPoint"] = hasRedPoint_;
  table["hasBubble"] = hasBubble_;
  table["isNeedRedPoint"] = isNeedRedPoint_;
  table["currentSeq"] = currentSeq_;
  table["hideLooked"] = hideLooked_;
  return table;
}

}  // namespace mj
