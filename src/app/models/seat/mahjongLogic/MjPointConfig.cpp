#include "app/models/seat/mahjongLogic/MjPointConfig.h"

#include <filesystem>
#include <fstream>

#include "app/models/seat/mahjongLogic/ScoringLog.h"

namespace mj {

namespace {

// The resource folders the table may sit in: the working directory's, then the one beside the
// running program, then (developer builds) the source tree's.
std::vector<std::filesystem::path> resourceRoots() {
  std::vector<std::filesystem::path> roots{"res"};
  std::error_code ec;
  auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (!ec) roots.push_back(exe.parent_path() / "res");
#ifdef MJ_SOURCE_DIR
  roots.push_back(std::filesystem::path(MJ_SOURCE_DIR) / "res");
#endif
  return roots;
}

PointRow parseRow(const pf::Table& item) {
  PointRow row;
  row.id = item.at("id").get<int>();
  row.name = item.value("name", std::string());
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
    if (item.is_object() && item.contains("id") && item["id"].is_number_integer()) {
      rows.push_back(parseRow(item));
    }
  }
  return rows;
}

std::vector<PointRow> MjPointConfig::load() {
  for (const auto& root : resourceRoots()) {
    std::ifstream in(root / kFileName);
    if (!in) continue;
    pf::Table list = pf::Table::parse(in, nullptr, false);
    if (list.is_discarded()) {
      scoringInfo(std::string("MjPointConfig: unreadable ") + kFileName);
      return {};
    }
    return parseRows(list);
  }
  scoringInfo(std::string("MjPointConfig: missing ") + kFileName);
  return {};
}

const std::vector<PointRow>& MjPointConfig::getRows() {
  static const std::vector<PointRow> rows = load();
  return rows;
}

}  // namespace mj
