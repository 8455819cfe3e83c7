/*
 * Reads JSON row lists into tables that can be searched by key, and caches them in holders.
 * Loading finds the file, parses the text, checks each row against the schema and indexes its key;
 * the first problem rejects the whole table, so no partly loaded table gets out. A holder loads on
 * the first get, and after a failed load it serves what it already had, or an empty table.
 */
#include "app/configs/fromExcel/DataTable.h"

#include "app/utils/TextFunctions.h"
#include "platform/base/PlatformLog.h"
#include "platform/files/FileUtils.h"

namespace mj {

namespace {

bool hasType(const pf::Table& value, DataTable::Type type) {
  switch (type) {
    case DataTable::Type::Integer: return value.is_number_integer();
    // Accepts whole numbers too, so a Number column takes both 3 and 3.5, while an Integer column
    // refuses 3.5.
    case DataTable::Type::Number: return value.is_number();
    case DataTable::Type::Text: return value.is_string();
    case DataTable::Type::Bool: return value.is_boolean();
    case DataTable::Type::List: return value.is_array();
    case DataTable::Type::Map: return value.is_object();
    case DataTable::Type::Any: return true;
  }
  return false;
}

const char* typeName(DataTable::Type type) {
  switch (type) {
    case DataTable::Type::Integer: return "a whole number";
    case DataTable::Type::Number: return "a number";
    case DataTable::Type::Text: return "a text";
    case DataTable::Type::Bool: return "true or false";
    case DataTable::Type::List: return "a list";
    case DataTable::Type::Map: return "a map";
    case DataTable::Type::Any: return "a value";
  }
  return "a value";
}

// What is wrong with one row, or "" when it is sound.
std::string rowProblem(const pf::Table& row, const DataTable::Schema& schema) {
  if (!row.is_object()) return "is not a map of columns";
  for (const auto& column : schema.columns) {
    auto it = row.find(column.name);
    // A null cell counts as absent: an error in a required column, skipped without a type check in
    // an optional one.
    if (it == row.end() || it->is_null()) {
      if (column.required) return "column \"" + column.name + "\" is missing";
      continue;
    }
    if (!hasType(*it, column.type)) {
      return "column \"" + column.name + "\" must be " + typeName(column.type) + ", found " + it->dump();
    }
  }
  // Still needed after the loop, for a key column that the schema does not list or marks as
  // optional.
  if (!row.contains(schema.keyColumn)) return "key column \"" + schema.keyColumn + "\" is missing";
  return "";
}

}  // namespace

std::optional<DataTable> DataTable::parse(const std::string& fileName, const std::string& text,
                                          const Schema& schema, std::string& error) {
  auto fail = [&](std::string reason) {
    error = std::move(reason);
    return std::nullopt;
  };
  // With exceptions turned off, bad JSON comes back as a discarded value, which the next line
  // tests.
  pf::Table list = pf::Table::parse(text, nullptr, false);
  if (list.is_discarded()) return fail(fileName + ": not valid JSON");
  if (!list.is_array()) return fail(fileName + ": not a list of rows");
  DataTable table;
  for (std::size_t i = 0; i < list.size(); ++i) {
    const std::string where = fileName + " row " + std::to_string(i + 1) + ": ";
    const std::string problem = rowProblem(list[i], schema);
    if (!problem.empty()) return fail(where + problem);
    const std::string key = valueText(list[i][schema.keyColumn]);
    // The index is the position the row is about to take, so the third row is stored under 2
    // though messages call it row 3. A key already present leaves the map unchanged and makes
    // emplace report false.
    if (!table.byKey_.emplace(key, table.rows_.size()).second) {
      return fail(where + "key " + key + " appears twice");
    }
    // The move empties the list's element, so the check and the key lookup must come before it.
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

DataTableHolder::DataTableHolder(std::string fileName, DataTable::Schema schema)
    : fileName_(std::move(fileName)), schema_(std::move(schema)) {}

const DataTable& DataTableHolder::get() {
  if (!table_) reload();
  // After a failed first load an empty table is stored, so later calls neither read the file again
  // nor repeat the log line, and find returns nullptr.
  if (!table_) table_.emplace();
  return *table_;
}

void DataTableHolder::reload() {
  std::string error;
  if (auto loaded = DataTable::load(fileName_, schema_, error)) {
    // Replacing the table destroys the old rows, so pointers from an earlier find must not be kept
    // across a reload.
    table_ = std::move(loaded);
    lastError_.clear();
    return;
  }
  // table_ is left alone here, so a failed reload keeps the rows loaded before.
  lastError_ = error;
  pf::platformLog(pf::LogLevel::Error, "data table " + error);
}

}  // namespace mj
