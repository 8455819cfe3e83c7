/*
 * Turns the scoring table's JSON text into rows that the engine shares. getRows calls load once,
 * load finds and parses the text, and parseRows checks each row against rowSchema before parseRow
 * converts it. A bad row is logged and skipped, while a missing or unreadable file gives an empty
 * list.
 */
#include "rules/mahjongLogic/MjPointConfig.h"

#include "rules/mahjongLogic/MjResourceReader.h"
#include "rules/mahjongLogic/MjRulesLog.h"
#include "platform/base/Json.h"
#include "platform/base/TableSchema.h"

namespace mj {

namespace {

// The table along the search paths: under a search folder itself, or under its "res/" folder
// (as under the resource root).
std::optional<std::string> readTableFile() {
  const MjResourceReader& reader = MjResourceReader::get();
  // The plain name is tried first, so a file found there hides the one under res/.
  for (std::string name : {std::string(MjPointConfig::kFileName), "res/" + std::string(MjPointConfig::kFileName)}) {
    if (auto text = reader.readResource(name)) return text;
  }
  return std::nullopt;
}

// Ids index the engine's pattern table, so they stay small.
constexpr double kMaxId = 999;

const pf::TableSchema& rowSchema() {
  using Type = pf::TableSchema::Type;
  // Only id is marked as required, so a row without points passes and leaves point empty.
  static const pf::TableSchema schema({{"id", Type::Integer, true, 1, kMaxId},
                                       {"name", Type::Text, false},
                                       {"point", Type::Integer, false, 0, 10000},
                                       {"desc", Type::Text, false},
                                       {"help", Type::Text, false},
                                       {"isTwo", Type::Bool, false},
                                       {"mutex", Type::List, false},
                                       {"demo", Type::Map, false}});
  return schema;
}

void reportRefused(std::size_t index, const std::string& what) {
  // The log counts rows from 1: index 0 is reported as row 1.
  MjRulesLog::writeInfo({"MjPointConfig: ", MjPointConfig::kFileName, " row ", std::to_string(index + 1), ": ", what});
}

// A sound row (checked against the schema); mutex entries that are not ids are dropped.
PointRow parseRow(const pf::Table& item, std::size_t index) {
  PointRow row;
  // Read without a test because rowProblem has already refused a row lacking a proper id; parseRow
  // must not run before that check.
  row.id = item["id"].get<int>();
  row.name = item.value("name", std::string());
  if (item.contains("point") && !item["point"].is_null()) row.point = item["point"].get<int>();
  row.desc = item.value("desc", std::string());
  if (item.contains("help") && item["help"].is_string()) row.help = item["help"].get<std::string>();
  // A row without isTwo keeps the default, true.
  if (item.contains("isTwo") && item["isTwo"].is_boolean()) row.isTwo = item["isTwo"].get<bool>();
  if (item.contains("mutex") && item["mutex"].is_array()) {
    // Entries get the same bounds as a row's own id and are checked one by one, so a bad one costs
    // the row that entry alone.
    const pf::TableSchema::Column mutexId{"mutex", pf::TableSchema::Type::Integer, true, 1, kMaxId};
    for (const auto& id : item["mutex"]) {
      const std::string problem = pf::TableSchema::valueProblem(mutexId, id);
      if (problem.empty()) row.mutex.push_back(id.get<int>());
      else reportRefused(index, "column \"mutex\" entry " + problem + ": entry dropped");
    }
  }
  if (item.contains("demo")) row.demo = item["demo"];
  return row;
}

}  // namespace

std::vector<PointRow> MjPointConfig::parseRows(const pf::Table& list) {
  std::vector<PointRow> rows;
  if (!list.is_array()) return rows;
  for (std::size_t i = 0; i < list.size(); ++i) {
    const std::string problem = rowSchema().rowProblem(list[i]);
    if (problem.empty()) rows.push_back(parseRow(list[i], i));
    else reportRefused(i, problem + ": row refused");
  }
  return rows;
}

std::vector<PointRow> MjPointConfig::load() {
  const std::optional<std::string> text = readTableFile();
  if (!text) {
    MjRulesLog::writeInfo({"MjPointConfig: missing ", kFileName});
    return {};
  }
  pf::Result<pf::Table> list = pf::readJson(*text);
  if (!list) {
    MjRulesLog::writeInfo({"MjPointConfig: unreadable ", kFileName, ": ", list.error()});
    return {};
  }
  return parseRows(list.value());
}

const std::vector<PointRow>& MjPointConfig::getRows() {
  // The empty result of a failed load is kept as well: later calls do not try the file again.
  static const std::vector<PointRow> rows = load();
  return rows;
}

}  // namespace mj
