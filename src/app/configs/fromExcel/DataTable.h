#pragma once
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/Table.h"

namespace mj {

// One spreadsheet data table: a JSON list of rows (objects), read-only, in file order and keyed by
// one column. Tables are resource files found through the search paths, so a resource update can
// replace them. Parsing checks each row against the table's columns and names the file and the
// row (counted from 1) of the first malformed one.
class DataTable {
 public:
  enum class Type { Integer, Number, Text, Bool, List, Map, Any };
  struct Column {
    std::string name;
    Type type = Type::Any;
    bool required = true;
  };
  struct Schema {
    std::string keyColumn;  // unique per row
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

}  // namespace mj
