/*
 * Loads the scoring table from the first resource path that has it, turns its usable entries into
 * rows and keeps them for the run. Missing or unreadable text is logged and gives an empty list.
 */
#include "app/models/seat/mahjongLogic/MjPointConfig.h"

#include "app/models/seat/mahjongLogic/MjResourceReader.h"
#include "app/models/seat/mahjongLogic/MjRulesLog.h"

namespace mj {

namespace {

// The table along the search paths: under a search folder itself, or under its "res/" folder
// (as under the resource root).
std::optional<std::string> readTableFile() {
  const MjResourceReader& reader = MjResourceReader::get();
  for (std::string name : {std::string(MjPointConfig::kFileName), "res/" + std::string(MjPointConfig::kFileName)}) {
    if (auto text = reader.readResource(name)) return text;
  }
  return std::nullopt;
}

// Expects an object with a whole-number id, which parseRows checks first.
PointRow parseRow(const pf::Table& item) {
  PointRow row;
  row.id = item.at("id").get<int>();
  row.name = item.value("name", std::string());
  // A missing or non-integer point stays unset instead of becoming 0, so PointDataBase::create can
  // report the row.
  if (item.contains("point") && item["point"].is_number_integer()) row.point = item["point"].get<int>();
  row.desc = item.value("desc", std::string());
  if (item.contains("help") && item["help"].is_string()) row.help = item["help"].get<std::string>();
  row.isTwo = item.value("isTwo", true);
  if (item.contains("mutex") && item["mutex"].is_array()) {
    for (const auto& id : item["mutex"]) {
      if (id.is_number_integer()) row.mutex.push_back(id.get<int>());
    }
  }
  if (item.contains("demo")) row.demo = item["demo"];
  return row;
}

}  // namespace

std::vector<PointRow> MjPointConfig::parseRows(const pf::Table& list) {
  std::vector<PointRow> rows;
  if (!list.is_array()) return rows;
  for (const auto& item : list) {
    // An unusable entry is skipped alone; the rest of the list still loads.
    if (item.is_object() && item.contains("id") && item["id"].is_number_integer()) {
      rows.push_back(parseRow(item));
    }
  }
  return rows;
}

std::vector<PointRow> MjPointConfig::load() {
  const std::optional<std::string> text = readTableFile();
  if (!text) {
    MjRulesLog::writeInfo({"MjPointConfig: missing ", kFileName});
    return {};
  }
  // Parsing is told not to throw, and bad text shows up as a discarded value.
  pf::Table list = pf::Table::parse(*text, nullptr, false);
  if (list.is_discarded()) {
    MjRulesLog::writeInfo({"MjPointConfig: unreadable ", kFileName});
    return {};
  }
  return parseRows(list);
}

const std::vector<PointRow>& MjPointConfig::getRows() {
  // Loaded once, even if that gives nothing. PointDataBase keeps pointers to these rows, so the
  // list must stay unchanged.
  static const std::vector<PointRow> rows = load();
  return rows;
}

}  // namespace mj
