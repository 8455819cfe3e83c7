#include "services/configs/fromExcel/DataTable.h"

#include <set>

#include "services/utils/TextFunctions.h"
#include "platform/base/Json.h"
#include "platform/base/PlatformLog.h"
#include "platform/files/FileUtils.h"

namespace mj {

std::optional<DataTable> DataTable::parse(const std::string& fileName, const std::string& text,
                                          const Schema& schema, std::string& error) {
  auto fail = [&](std::string reason) {
    error = std::move(reason);
    return std::nullopt;
  };
  pf::Result<pf::Table> read = pf::readJson(text);
  if (!read) return fail(fileName + ": not valid JSON: " + read.error());
  pf::Table& list = read.value();
  if (!list.is_array()) return fail(fileName + ": not a list of rows");
  const pf::TableSchema columns(schema.columns);
  DataTable table;
  for (std::size_t i = 0; i < list.size(); ++i) {
    const std::string where = fileName + " row " + std::to_string(i + 1) + ": ";
    std::string problem = columns.rowProblem(list[i]);
    const bool keyed = !schema.keyColumn.empty();
    if (problem.empty() && keyed && !list[i].contains(schema.keyColumn)) {
      problem = "key column \"" + schema.keyColumn + "\" is missing";
    }
    if (!problem.empty()) return fail(where + problem);
    if (!keyed) {
      table.rows_.push_back(std::move(list[i]));
      continue;
    }
    const std::string key = valueText(list[i][schema.keyColumn]);
    if (!table.byKey_.emplace(key, table.rows_.size()).second) {
      return fail(where + "key " + key + " appears twice");
    }
    table.rows_.push_back(std::move(list[i]));
  }
  return table;
}

std::optional<DataTable> DataTable::load(const std::string& fileName, const Schema& schema, std::string& error) {
  auto text = pf::FileUtils::getInstance().readFile(fileName);
  if (!text) {
    error = fileName + ": not found in the search paths";
    return std::nullopt;
  }
  return parse(fileName, *text, schema, error);
}

const pf::Table* DataTable::find(const std::string& key) const {
  auto it = byKey_.find(key);
  return it == byKey_.end() ? nullptr : &rows_[it->second];
}

namespace {

std::set<DataTableHolder*>& holders() {
  static std::set<DataTableHolder*> all;
  return all;
}

}  // namespace

DataTableHolder::DataTableHolder(std::string fileName, DataTable::Schema schema)
    : fileName_(std::move(fileName)), schema_(std::move(schema)) {
  holders().insert(this);
}

DataTableHolder::~DataTableHolder() { holders().erase(this); }

void DataTableHolder::forgetAll() {
  for (DataTableHolder* holder : holders()) {
    holder->table_.reset();
    holder->lastError_.clear();
  }
}

const DataTable& DataTableHolder::get() {
  if (!table_) reload();
  if (!table_) table_.emplace();
  return *table_;
}

void DataTableHolder::reload() {
  std::string error;
  if (auto loaded = DataTable::load(fileName_, schema_, error)) {
    table_ = std::move(loaded);
    lastError_.clear();
    return;
  }
  lastError_ = error;
  pf::platformLog(pf::LogLevel::Error, "data table " + error);
}

}  // namespace mj
