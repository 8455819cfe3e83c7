/*
 * Converts a pf::Table into the tree a dump reads, recursively: each object or array gets a
 * LogTable of its own, and other values are kept as scalars.
 */
#include "services/utils/LogValue.h"

namespace mj {

LogValue::LogValue(const pf::Table& value) {
  if (value.is_object()) {
    table_ = LogTable::create();
    for (auto it = value.begin(); it != value.end(); ++it) table_->set(it.key(), LogValue(it.value()));
  } else if (value.is_array()) {
    table_ = LogTable::create();
    // The keys are doubles to fit LogKey: ["a", "b"] gets the keys 1 and 2.
    double index = 1;
    for (const auto& item : value) table_->set(index++, LogValue(item));
  } else {
    scalar_ = value;
  }
}

LogValue::LogValue(LogTablePtr table) : table_(std::move(table)) {}

void LogTable::set(LogKey key, LogValue value) {
  // Setting a key again replaces its value but keeps its first position; the search is linear in
  // the entries.
  for (auto& entry : entries_) {
    if (entry.first == key) {
      entry.second = std::move(value);
      return;
    }
  }
  entries_.emplace_back(std::move(key), std::move(value));
}

}  // namespace mj
