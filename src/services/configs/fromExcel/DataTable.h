#pragma once
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/Table.h"
#include "platform/base/TableSchema.h"

namespace mj {

// One spreadsheet data table: a JSON list of rows (objects), read-only, in file order and keyed by
// one column. Tables are resource files found through the search paths, so a resource update can
// replace them. Parsing checks each row against the table's columns and names the file and the
// row (counted from 1) and the column of the first malformed one.
class DataTable {
 public:
  using Type = pf::TableSchema::Type;
  using Column = pf::TableSchema::Column;
  struct Schema {
    std::string keyColumn;  // unique per row; empty for a table read only in order (find gives nothing)
    std::vector<Column> columns;
  };

  // The table, or nothing with the reason in `error`.
  static std::optional<DataTable> parse(const std::string& fileName, const std::string& text,
                                        const Schema& schema, std::string& error);
  // Reads the file through the search paths and parses it.
  static std::optional<DataTable> load(const std::string& fileName, const Schema& schema,
                                       std::string& error);

  const std::vector<pf::Table>& rows() const { return rows_; }
  // The row whose key column holds the key (its text form), or nullptr.
  const pf::Table* find(const std::string& key) const;
  const pf::Table* find(long long key) const { return find(std::to_string(key)); }

 private:
  std::vector<pf::Table> rows_;
  std::map<std::string, std::size_t> byKey_;
};

// A table loaded from its file on first use and kept. A file that is missing or malformed is
// reported once (file and row) and leaves the table as it was: empty at first, the last good
// rows after a reload.
class DataTableHolder {
 public:
  DataTableHolder(std::string fileName, DataTable::Schema schema);
  ~DataTableHolder();
  DataTableHolder(const DataTableHolder&) = delete;
  DataTableHolder& operator=(const DataTableHolder&) = delete;

  // Every table forgets what it read, as at the program's start: the next use reads its file
  // through the search paths of that moment.
  static void forgetAll();

  const DataTable& get();
  // Reads the file again, for instance after a resource update.
  void reload();
  const std::string& getFileName() const { return fileName_; }
  // The reason of the last failed load, "" after a good one.
  const std::string& getLastError() const { return lastError_; }

 private:
  std::string fileName_;
  DataTable::Schema schema_;
  std::optional<DataTable> table_;
  std::string lastError_;
};

}  // namespace mj
