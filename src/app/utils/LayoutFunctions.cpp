#include "app/utils/LayoutFunctions.h"

#include <cmath>

namespace mj {

RowsAndColumns BestRowAndColumn(int m, int n) {
  if (n <= m) return {1, n};
  int rows = static_cast<int>(std::floor(static_cast<double>(n) / m - 0.1)) + 1;
  int columns = static_cast<int>(std::floor(static_cast<double>(n) / rows - 0.1)) + 1;
  return {rows, columns};
}

int indexToDirection(std::optional<int> index, int seatCount) {
  if (!index || *index < 0 || seatCount <= 0) return -1;
  int seat = *index % seatCount;
  return seatCount == 2 ? seat * 2 : seat;
}

}  // namespace mj
