#pragma once
#include <optional>

// Grid layout and seat directions.
namespace mj {

struct RowsAndColumns {
  int rows = 0;
  int columns = 0;
  bool operator==(const RowsAndColumns&) const = default;
};

// Rows and columns for n items with at most m per row; the column count may pass m when n / m
// lies just above a whole number (20 per row, 41 items: 2 rows of 21).
RowsAndColumns BestRowAndColumn(int m, int n);

// The seat direction of a seat index: 0 and 2 at a table of 2, 0 to 3 at a table of 4; -1 for a
// missing or negative index.
int indexToDirection(std::optional<int> index, int seatCount = 4);

}  // namespace mj
