/*
 * Builds a content tab from a table row: missing numbers become 0, a non-string name stays unset.
 */
#include "services/models/gameRules/RuleContentTabData.h"

namespace mj {

RuleContentTabData RuleContentTabData::fromTable(const pf::Table& row) {
  RuleContentTabData tab;
  tab.setTId(row.value("tid", 0));
  tab.setSeq(row.value("seq", 0));
  if (row.contains("name") && row["name"].is_string()) tab.setName(row["name"].get<std::string>());
  return tab;
}

}  // namespace mj
