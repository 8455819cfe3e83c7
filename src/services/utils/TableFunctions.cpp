/*
 * Compares two tables by their values alone, after copying those into plain lists.
 */
#include "services/utils/TableFunctions.h"

namespace mj {

namespace {

std::vector<pf::Table> valuesOf(const pf::Table& table) {
  std::vector<pf::Table> values;
  if (table.is_object() || table.is_array()) {
    for (const auto& value : table) values.push_back(value);
  }
  return values;
}

}  // namespace

// Not symmetric: a = [1, 2], b = [1, 1] gives true, swapped it gives false. Values that are
// neither list nor map count as empty.
bool equal(const pf::Table& a, const pf::Table& b) {
  const std::vector<pf::Table> as = valuesOf(a);
  const std::vector<pf::Table> bs = valuesOf(b);
  if (as.size() != bs.size()) return false;
  for (const auto& value : bs) {
    if (value.is_object() || value.is_array()) return false;
    bool found = false;
    for (const auto& candidate : as) found = found || candidate == value;
    if (!found) return false;
  }
  return true;
}

}  // namespace mj
