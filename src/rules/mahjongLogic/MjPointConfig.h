#pragma once
#include <optional>
#include <string>
#include <vector>

#include "platform/base/Table.h"

namespace mj {

// One row of the national-standard scoring table.
struct PointRow {
  int id = 0;
  std::string name;
  std::optional<int> point;  // a row without points is a data fault, reported when a pattern is made
  std::string desc;
  std::optional<std::string> help;
  bool isTwo = true;
  std::vector<int> mutex;
  pf::Table demo;  // null when the row has no example hand
};

// The scoring table, read once from "scoring/MjPointConfig.json" under the resources and kept for
// the life of the program (pattern records point into its rows).
class MjPointConfig {
 public:
  static constexpr const char* kFileName = "scoring/MjPointConfig.json";

  // The rows in file order; empty when the file is missing or unreadable.
  static const std::vector<PointRow>& getRows();

  // Rows from the plain-table form of the file. A row with a field of the wrong type or out of
  // range is refused and logged with its row number and field; mutex entries that are not ids are
  // dropped the same way.
  static std::vector<PointRow> parseRows(const pf::Table& list);
  // Reads the file afresh through the resource search paths; empty when missing or unreadable.
  static std::vector<PointRow> load();
};

}  // namespace mj
