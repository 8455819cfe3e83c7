#pragma once
#include <array>
#include <string_view>

namespace mj {

// One row of the tile table.
struct CardConfigRow {
  int id;
  int type;  // suit type
  int num;   // number within the suit or group
  std::string_view name;
  std::string_view icon;
};

// The read-only tile table: 42 rows in id order, so the row of id n is the n-th row.
class CardConfig {
 public:
  static const std::array<CardConfigRow, 42>& getRows();
  // The row of an id, or nullptr for an id without a row.
  static const CardConfigRow* getRowWithId(int id);
};

}  // namespace mj
