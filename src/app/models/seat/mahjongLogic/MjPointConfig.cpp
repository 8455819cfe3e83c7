#include "app/models/seat/mahjongLogic/MjPointConfig.h"

#include "app/utils/Log.h"
#include "platform/base/BuildConfig.h"
#include "platform/files/FileUtils.h"

namespace mj {

namespace {

// The table under the search folders ("res/" among them once the program has started), under
// "res/" of the resource root, or (developer builds) in the source tree.
std::string findTableFile() {
  const auto& files = pf::FileUtils::getInstance();
  for (std::string name : {std::string(MjPointConfig::kFileName), "res/" + std::string(MjPointConfig::kFileName)}) {
    if (files.isFileExist(name)) return files.fullPathForFilename(name);
  }
#ifdef MJ_SOURCE_DIR
  std::string source = std::string(MJ_SOURCE_DIR) + "/res/" + MjPointConfig::kFileName;
  if (!pf::kIsRelease && files.isFileExist(source)) return source;
#endif
  return {};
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
  const std::string path = findTableFile();
  if (path.empty()) {
    printInfo("MjPointConfig: missing %s", kFileName);
    return {};
  }
  pf::Table list = pf::Table::parse(pf::FileUtils::getInstance().getStringFromFile(path), nullptr, false);
  if (list.is_discarded()) {
    printInfo("MjPointConfig: unreadable %s", kFileName);
    return {};
  }
  return parseRows(list);
}

const std::vector<PointRow>& MjPointConfig::getRows() {
  static const std::vector<PointRow> rows = load();
  return rows;
}

}  // namespace mj
