#pragma once
#include <memory>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "platform/base/Table.h"

namespace mj {

class LogTable;
using LogTablePtr = std::shared_ptr<LogTable>;
// A dump key: a number or a text.
using LogKey = std::variant<double, std::string>;

// A value handed to a dump: a plain value, or a table that other tables may share (and so may refer
// to itself), which the dump writes once and marks as a reference everywhere else.
class LogValue {
 public:
  LogValue() = default;
  LogValue(const pf::Table& value);  // objects and arrays become tables (arrays keyed from 1)
  LogValue(LogTablePtr table);

  bool isTable() const { return table_ != nullptr; }
  const pf::Table& getScalar() const { return scalar_; }
  const LogTablePtr& getTable() const { return table_; }

 private:
  pf::Table scalar_;
  LogTablePtr table_;
};

// The entries of a dump table, in the order they were set.
class LogTable {
 public:
  static LogTablePtr create() { return std::make_shared<LogTable>(); }
  void set(LogKey key, LogValue value);
  void clear() { entries_.clear(); }
  const std::vector<std::pair<LogKey, LogValue>>& getEntries() const { return entries_; }

 private:
  std::vector<std::pair<LogKey, LogValue>> entries_;
};

}  // namespace mj
