/*
 * Builds a variant tab from a table row: missing numbers become 0, while name, subTid and config
 * stay unset when absent or of another type.
 */
#include "services/models/gameRules/RuleTabData.h"

namespace mj {

RuleTabData RuleTabData::fromTable(const pf::Table& row) {
  RuleTabData tab;
  tab.setTId(row.value("tid", 0));
  tab.setSeq(row.value("seq", 0));
  if (row.contains("name") && row["name"].is_string()) tab.setName(row["name"].get<std::string>());
  if (row.contains("subTid") && row["subTid"].is_number_integer()) tab.setSubTid(row["subTid"].get<int>());
  if (row.contains("config") && row["config"].is_string()) tab.setConfig(row["config"].get<std::string>());
  return tab;
}

}  // namespace mj
